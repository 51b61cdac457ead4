// dirs.ini: the ROM folders, the artwork folders and the virtual-directory definitions.
#include "frontend/catalogue/dirs_file.h"

#include <array>
#include <cstddef>

#include "common/paths.h"
#include "common/text_compare.h"
#include "shared/profile_values.h"
#include "shared/text_lines.h"

namespace arv::frontend {

namespace {

enum class Case { Exact, Ignored };

bool beginsWith(std::string_view line, std::string_view marker, Case matchCase) {
    return matchCase == Case::Exact ? line.starts_with(marker) : startsWithIgnoreCase(line, marker);
}

// The file's lines, each trimmed of spaces, read one after the other.
class LineCursor final {
public:
    explicit LineCursor(std::string_view text) : m_lines(splitTextLines(text)) {}

    std::optional<std::string_view> next() {
        if (m_next == m_lines.size()) {
            return std::nullopt;
        }
        return trimSpaces(m_lines[m_next++]);
    }
    std::optional<std::string_view> nextBeginningWith(std::string_view marker, Case matchCase) {
        for (auto line = next(); line; line = next()) {
            if (beginsWith(*line, marker, matchCase)) {
                return line;
            }
        }
        return std::nullopt;
    }
    // The 1-based number of the line read last.
    std::size_t lineNumber() const { return m_next; }

private:
    std::vector<std::string_view> m_lines;
    std::size_t m_next = 0;
};

// The text after the first separator and before any second one; empty without a separator.
std::string valueAfter(std::string_view line, char separator) {
    const auto first = line.find(separator);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::string_view rest = line.substr(first + 1);
    return std::string(rest.substr(0, rest.find(separator)));
}

// A folder of the file, taken against the AppDir because the current folder changes with every
// launch, and ending in a separator, so an empty one becomes the separator alone.
std::string folderEntry(std::string_view entry, std::string_view appDir) {
    return entry.empty() ? std::string(1, kHostSeparator)
                         : withTrailingSeparator(resolvedAgainst(appDir, entry));
}

// A folder list split at ";".
std::vector<std::string> folderList(std::string_view text, std::string_view appDir) {
    std::vector<std::string> folders;
    if (text.empty()) {
        return folders;
    }
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(';', start);
        const std::string_view entry = text.substr(start, end - start);
        folders.push_back(folderEntry(entry, appDir));
        if (end == std::string_view::npos) {
            return folders;
        }
        start = end + 1;
    }
}

void fail(std::string* error, const std::string& expected) {
    if (error) {
        *error = "Dirs.ini is incomplete: " + expected;
    }
}

std::string missingLine(std::string_view marker) {
    return "a line beginning with \"" + std::string(marker) + "\" was expected";
}

constexpr std::array<const char*, 5> kBlockLineNames = {"logo", "caption", "clones", "entries",
                                                        "filters"};

// The five lines after a "[PATH]" line; false, with `error`, when the file ends before them.
bool readBlock(LineCursor& lines, DirectoryDefinition& definition, std::string* error) {
    const std::size_t markerLine = lines.lineNumber();
    std::array<std::string_view, kBlockLineNames.size()> block;
    for (std::size_t index = 0; index < block.size(); ++index) {
        const auto line = lines.next();
        if (!line) {
            fail(error, "the [PATH] block on line " + std::to_string(markerLine) +
                            " ends before its " + kBlockLineNames[index] + " line (" +
                            std::to_string(index + 1) + " of 5)");
            return false;
        }
        block[index] = *line;
    }
    definition.directory.logoFile = valueAfter(block[0], '=');
    definition.directory.caption = valueAfter(block[1], '=');
    definition.directory.useClones = parseWholeNumber(valueAfter(block[2], '='));
    definition.entries = valueAfter(block[3], ':');
    definition.filters = valueAfter(block[4], ':');
    return true;
}

// The definitions from `current` to the end marker or the end of the file.
int countBlocksLeft(LineCursor& lines, std::optional<std::string_view> current) {
    int count = 0;
    for (; current && !beginsWith(*current, "[/STARTVD]", Case::Ignored); current = lines.next()) {
        if (beginsWith(*current, "[PATH]", Case::Ignored)) {
            ++count;
        }
    }
    return count;
}

// Blocks from the start marker to the end marker or the end of the file.
bool readBlocks(LineCursor& lines, std::string_view startLine, DirsFile& file, std::string* error) {
    constexpr std::string_view kEnd = "[/STARTVD]";
    std::optional<std::string_view> current = startLine;
    while (current && !beginsWith(*current, kEnd, Case::Ignored) &&
           file.directories.size() < static_cast<std::size_t>(kMaxDirectories)) {
        // The end marker also ends the search for the next block, wherever it stands.
        while (current && !beginsWith(*current, "[PATH]", Case::Ignored) &&
               !beginsWith(*current, kEnd, Case::Ignored)) {
            current = lines.next();
        }
        if (!current || beginsWith(*current, kEnd, Case::Ignored)) {
            return true;
        }
        DirectoryDefinition definition;
        if (!readBlock(lines, definition, error)) {
            return false;
        }
        file.directories.push_back(std::move(definition));
        current = lines.next();
    }
    file.directoriesLeftOut = countBlocksLeft(lines, current);
    return true;
}

} // namespace

std::optional<DirsFile> parseDirsFile(std::string_view text, std::string_view appDir,
                                      std::string* error) {
    LineCursor lines(text);
    DirsFile file;
    const auto roms = lines.nextBeginningWith("roms", Case::Exact);
    if (!roms) {
        fail(error, missingLine("roms"));
        return std::nullopt;
    }
    file.romPaths = folderList(valueAfter(*roms, '='), appDir);
    const auto primary = lines.nextBeginningWith("Primary Artwork Dir", Case::Exact);
    if (!primary) {
        fail(error, missingLine("Primary Artwork Dir"));
        return std::nullopt;
    }
    const std::string primaryValue = valueAfter(*primary, '=');
    // MAME's artwork paths join this root directly with "snap\" and the other folders.
    file.primaryArtworkDir = folderEntry(primaryValue, appDir);
    const auto additional = lines.next();
    if (!additional) {
        fail(error, "the additional artwork folders line after \"Primary Artwork Dir\" was "
                    "expected");
        return std::nullopt;
    }
    file.artworkDirs = folderList(valueAfter(*additional, '=') + ";" + primaryValue, appDir);
    const auto start = lines.nextBeginningWith("[STARTVD]", Case::Ignored);
    if (!start) {
        fail(error, missingLine("[STARTVD]"));
        return std::nullopt;
    }
    if (!readBlocks(lines, *start, file, error)) {
        return std::nullopt;
    }
    return file;
}

} // namespace arv::frontend
