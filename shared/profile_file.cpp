// Profile files parsed into sections with a key index, so bulk writes stay cheap, while the
// text of every line a write does not touch is kept exactly as read.
#include "shared/profile_file.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "common/text_compare.h"
#include "shared/settings_line_end.h"

namespace arv {

namespace {

// Line end given to every line the writer adds, and to a final line that had none before anything
// is placed after it.
constexpr std::string_view kNewLine = "\r\n";

// After trimming, a header is a line starting with '[' whose name is the trimmed text up to the
// first ']'; anything after it is ignored, so "  [ Video ] x" names "Video". Without a ']' the
// line is not a header.
std::optional<std::string_view> sectionNameOf(std::string_view content) {
    const std::string_view line = trimSpaces(content);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    const auto close = line.find(']');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    return trimSpaces(line.substr(1, close - 1));
}

// The key is the trimmed text before the first '='; a line like " =x" has no key, stays as plain
// text and is never indexed.
std::optional<std::string_view> keyNameOf(std::string_view content) {
    const auto equals = content.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view key = trimSpaces(content.substr(0, equals));
    if (key.empty()) {
        return std::nullopt;
    }
    return key;
}

bool isBlank(std::string_view content) {
    return trimSpaces(content).empty();
}

// Quotes come off only when both ends hold the same quote character: "\"a\"" gives "a", while
// "'a\"" and a lone "\"" stay as they are.
std::string_view withoutQuotes(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// What a caller with a 500-character buffer sees: the text up to a NUL and the length limit,
// without surrounding spaces.
std::string limitAndTrim(std::string_view value) {
    // The value is cut at the first NUL and then at kMaxProfileValueLength characters before
    // trimming, so spaces exposed by the cut are trimmed too.
    value = value.substr(0, value.find('\0'));
    return std::string(trimSpaces(value.substr(0, kMaxProfileValueLength)));
}

std::string valueOf(std::string_view content) {
    // Only indexed key lines reach here, and those always hold '='. Everything after the first '='
    // is the value, so "a=b=c" gives "b=c"; trimming before and after unquoting turns `k = " x "`
    // into "x".
    const std::string_view raw = content.substr(content.find('=') + 1);
    return limitAndTrim(withoutQuotes(trimSpaces(raw)));
}

} // namespace

ProfileFile::ProfileFile(std::string text) {
    std::string_view rest = text;
    while (!rest.empty()) {
        // The end found is clamped to the text's size, so a final line without a line end takes
        // the rest of the text.
        const auto end = std::min(findSettingsLineEnd(rest), rest.size());
        const auto endLength = settingsLineEndLength(rest.substr(end));
        addParsedLine(
            Line{std::string(rest.substr(0, end)), std::string(rest.substr(end, endLength))});
        rest.remove_prefix(end + endLength);
    }
}

void ProfileFile::addParsedLine(Line line) {
    // The header line becomes the first line of a new section. try_emplace keeps the first index
    // for a repeated section or key name, so reads and writes reach the first one. Key lines
    // before any header are kept but not indexed, since section 0 has no name.
    if (const auto name = sectionNameOf(line.content)) {
        m_sectionIndex.try_emplace(toLowerAscii(*name), m_sections.size());
        m_sections.emplace_back();
    } else if (const auto key = keyNameOf(line.content); key && m_sections.size() > 1) {
        Section& section = m_sections.back();
        section.keys.try_emplace(toLowerAscii(*key), section.lines.size());
    }
    m_sections.back().lines.push_back(std::move(line));
}

ProfileFile ProfileFile::load(FileSystem& fs, std::string_view path) {
    auto contents = fs.readFile(path);
    return contents ? ProfileFile(std::move(*contents)) : ProfileFile();
}

const ProfileFile::Section* ProfileFile::findSection(std::string_view name) const {
    // The name is trimmed and lower-cased exactly as the index keys were built.
    const auto found = m_sectionIndex.find(toLowerAscii(trimSpaces(name)));
    return found == m_sectionIndex.end() ? nullptr : &m_sections[found->second];
}

ProfileFile::Section* ProfileFile::findSection(std::string_view name) {
    return const_cast<Section*>(std::as_const(*this).findSection(name));
}

std::string ProfileFile::read(std::string_view section, std::string_view key,
                              std::string_view fallback) const {
    if (const Section* found = findSection(section)) {
        const auto line = found->keys.find(toLowerAscii(trimSpaces(key)));
        if (line != found->keys.end()) {
            return valueOf(found->lines[line->second].content);
        }
    }
    // The fallback goes through the same NUL cut, length limit and trimming as a stored value.
    return limitAndTrim(fallback);
}

bool ProfileFile::hasKey(std::string_view section, std::string_view key) const {
    const Section* found = findSection(section);
    return found != nullptr && found->keys.contains(toLowerAscii(trimSpaces(key)));
}

void ProfileFile::write(std::string_view section, std::string_view key, std::string_view value) {
    // The line is written with the key as the caller spelled it, while the index uses its trimmed,
    // lower-case form.
    std::string content = std::string(key) + "=" + std::string(value);
    std::string lowerKey = toLowerAscii(trimSpaces(key));
    Section* found = findSection(section);
    if (found == nullptr) {
        appendSection(section, std::move(lowerKey), std::move(content));
    } else if (const auto line = found->keys.find(lowerKey); line != found->keys.end()) {
        std::string& existing = found->lines[line->second].content;
        // Identical text leaves m_modified unset, so writeProfileStrings skips the save; "Key=1"
        // over "key=1" still counts as a change.
        if (existing == content) {
            return;
        }
        // Only the content changes; the line keeps the ending it was read with.
        existing = std::move(content);
    } else {
        insertKeyLine(*found, std::move(lowerKey), std::move(content));
    }
    m_modified = true;
}

// Only blank lines follow the insertion point, so no indexed key line moves.
void ProfileFile::insertKeyLine(Section& section, std::string lowerKey, std::string content) {
    std::size_t position = section.lines.size();
    // The walk never reaches the header at 0. For [S], a=1, "", "" the position stops at 2, the
    // new line goes there and the blank lines move to 3 and 4.
    while (position > 1 && isBlank(section.lines[position - 1].content)) {
        --position;
    }
    Line& previous = section.lines[position - 1];
    // The previous line may be the file's last one without an ending; it gets one so the new line
    // starts on its own line.
    if (previous.ending.empty()) {
        previous.ending = kNewLine;
    }
    section.lines.insert(section.lines.begin() + static_cast<std::ptrdiff_t>(position),
                         Line{std::move(content), std::string(kNewLine)});
    section.keys.emplace(std::move(lowerKey), position);
}

void ProfileFile::appendSection(std::string_view name, std::string lowerKey, std::string content) {
    // Gives a final unterminated line an ending so the new header starts a line of its own.
    if (Line* last = lastLine(); last != nullptr && last->ending.empty()) {
        last->ending = kNewLine;
    }
    Section section;
    section.lines.push_back(Line{"[" + std::string(name) + "]", std::string(kNewLine)});
    section.lines.push_back(Line{std::move(content), std::string(kNewLine)});
    section.keys.emplace(std::move(lowerKey), 1);
    m_sectionIndex.emplace(toLowerAscii(trimSpaces(name)), m_sections.size());
    m_sections.push_back(std::move(section));
}

ProfileFile::Line* ProfileFile::lastLine() {
    // Only section 0 can be empty, since every later one holds its header; nullptr means the
    // profile has no lines at all.
    for (auto section = m_sections.rbegin(); section != m_sections.rend(); ++section) {
        if (!section->lines.empty()) {
            return &section->lines.back();
        }
    }
    return nullptr;
}

std::string ProfileFile::text() const {
    // The first pass adds up the sizes so the reserve lets the second pass append without
    // reallocating.
    std::size_t size = 0;
    for (const Section& section : m_sections) {
        for (const Line& line : section.lines) {
            size += line.content.size() + line.ending.size();
        }
    }
    std::string text;
    text.reserve(size);
    for (const Section& section : m_sections) {
        for (const Line& line : section.lines) {
            text += line.content;
            text += line.ending;
        }
    }
    return text;
}

bool ProfileFile::save(FileSystem& fs, std::string_view path, std::string* error) {
    if (!fs.writeFileAtomic(path, text(), error)) {
        return false;
    }
    // The flag clears only after a successful write, so a failed save can be retried.
    m_modified = false;
    return true;
}

std::string readProfileString(FileSystem& fs, std::string_view path, std::string_view section,
                              std::string_view key, std::string_view fallback) {
    return ProfileFile::load(fs, path).read(section, key, fallback);
}

bool writeProfileString(FileSystem& fs, std::string_view path, std::string_view section,
                        std::string_view key, std::string_view value, std::string* error) {
    const ProfileEntry entry{key, value};
    return writeProfileStrings(fs, path, section, std::span(&entry, 1), error);
}

bool writeProfileStrings(FileSystem& fs, std::string_view path, std::string_view section,
                         std::span<const ProfileEntry> entries, std::string* error) {
    auto contents = fs.readFile(path);
    // A missing file starts an empty profile that the save creates.
    if (!contents && fs.fileExists(path)) {
        // Rewriting a file we cannot read would lose its other lines.
        if (error) {
            *error = "cannot read \"" + std::string(path) + "\", so it is left as it is";
        }
        return false;
    }
    ProfileFile profile(contents ? std::move(*contents) : std::string());
    for (const ProfileEntry& entry : entries) {
        profile.write(section, entry.key, entry.value);
    }
    // Every entry is applied in memory first; when none changed anything the file is not rewritten
    // and the call succeeds.
    return !profile.modified() || profile.save(fs, path, error);
}

} // namespace arv
