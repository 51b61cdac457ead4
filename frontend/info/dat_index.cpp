// Building and using the entry offset index of a game information file.
#include "frontend/info/dat_index.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

#include "common/ignore_failure.h"
#include "frontend/info/dat_items.h"

namespace arv::frontend {

namespace {

// Empty names and names over 40 bytes are not indexed; lookups for them scan the whole file.
constexpr std::size_t kLongestIndexedName = 40;
constexpr const char* kIndexSuffix = ".idx";
// The first word of a saved index; an index starting with anything else is not loaded, and the
// file is scanned and the index written anew.
constexpr std::string_view kIndexFormat = "arv-dat-index-2";
// A saved item longer than this is not read back to check it; the file is scanned instead.
constexpr std::size_t kLongestCheckedItem = 64 * 1024;

// Opens the file for each lookup and reads the page from the saved text offset.
std::optional<std::string> entryAt(const std::string& hostPath, std::size_t offset) {
    std::ifstream in(hostPath, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    in.seekg(static_cast<std::streamoff>(offset));
    return entryTextFrom(in);
}

// Whether the bytes from `item` to `text` in the file are still one item standing for `name`.
bool itemStandsFor(const std::string& hostPath, std::size_t item, std::size_t text,
                   std::string_view name) {
    // Refuses reversed offsets and items over kLongestCheckedItem, so a stale index cannot make it
    // read a huge range.
    if (text < item || text - item > kLongestCheckedItem) {
        return false;
    }
    std::ifstream in(hostPath, std::ios::binary);
    std::string bytes(text - item, '\0');
    in.seekg(static_cast<std::streamoff>(item));
    // A short read, as when the file has shrunk, means the offsets no longer fit.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        return false;
    }
    DatItemScanner scanner(bytes);
    const auto found = scanner.next();
    // The scanned item must end exactly at the range's end and carry the name: with item 100 and
    // text 120, found->next must be 20.
    return found && found->next == bytes.size() && entryNameOf(found->text) == name;
}

// Names are saved as one word: blanks, control characters, other bytes outside printable
// ASCII and "%" itself become "%" and two hex digits.
bool isPlainNameByte(unsigned char c) {
    // Plain bytes are 0x21 to 0x7e except '%'.
    return c > ' ' && c < 0x7f && c != '%';
}

// "a b" becomes "a%20b" and the byte 0xe9 becomes "%e9", so every name is one word and a line
// splits into exactly three words.
std::string escapedName(std::string_view name) {
    constexpr std::string_view kHex = "0123456789abcdef";
    std::string word;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (isPlainNameByte(byte)) {
            word += c;
        } else {
            word += {'%', kHex[byte >> 4], kHex[byte & 0xfu]};
        }
    }
    return word;
}

// Refuses a raw byte that escapedName would have escaped and a '%' not followed by two hex digits,
// such as the ending "%2"; from_chars takes either letter case.
std::optional<std::string> unescapedName(std::string_view word) {
    std::string name;
    for (std::size_t at = 0; at < word.size(); ++at) {
        if (word[at] != '%') {
            if (!isPlainNameByte(static_cast<unsigned char>(word[at]))) {
                return std::nullopt;
            }
            name += word[at];
            continue;
        }
        unsigned byte = 0;
        const char* digits = word.data() + at + 1;
        if (at + 3 > word.size() ||
            std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) {
            return std::nullopt;
        }
        name += static_cast<char>(byte);
        // Skips the two digits; the loop's increment passes the third character.
        at += 2;
    }
    return name;
}

// Splits at each single space and keeps empty words: "a  b" gives "a", "", "b", and an empty line
// gives one empty word, so stray blanks make loadSaved refuse the index.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    for (std::size_t at = 0; at <= line.size();) {
        const auto end = std::min(line.find(' ', at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

// The whole word must be the number; an empty word is refused.
template <typename Number> bool readNumber(std::string_view word, Number& number) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() && !word.empty();
}

// Reads the whole file and finds the entry the way the reader does; used for names the index
// leaves out.
std::optional<std::string> scannedEntry(FileSystem& fs, const std::string& hostPath,
                                        const std::string& setName) {
    const auto text = fs.readFile(hostPath);
    if (!text) {
        return std::nullopt;
    }
    const auto start = findEntry(*text, setName);
    if (!start) {
        return std::nullopt;
    }
    std::istringstream in(*text);
    in.seekg(static_cast<std::streamoff>(*start));
    return entryTextFrom(in);
}

} // namespace

bool isIndexableName(std::string_view name) {
    return !name.empty() && name.size() <= kLongestIndexedName;
}

// A saved index is checked at each name it finds: an item that no longer stands for the name
// means the index does not describe the file, which is then scanned anew.
std::optional<std::string> DatIndex::entryText(FileSystem& fs, const std::string& path,
                                               const std::string& setName) {
    // The index is kept per resolved host path.
    const std::string hostPath = fs.resolve(path);
    // Not up to date on the first call, for another path, or after the file's stamp changed;
    // rebuild then loads the saved index or scans.
    if (!upToDate(fs, hostPath) && !rebuild(fs, hostPath)) {
        return std::nullopt;
    }
    if (!isIndexableName(setName)) {
        return scannedEntry(fs, hostPath, setName);
    }
    auto found = m_offsets.find(setName);
    // Only offsets loaded from a saved index are checked; offsets from a scan in this run came
    // from the text just read.
    if (found != m_offsets.end() && m_source == Source::SavedIndex &&
        !itemStandsFor(hostPath, found->second.item, found->second.text, setName)) {
        // Rescanning replaces the map, rewrites the saved index and sets the source to Scan, so
        // later lookups skip the check.
        if (!rescan(fs, hostPath)) {
            return std::nullopt;
        }
        // The name may be gone from the new scan, which then gives nullopt.
        found = m_offsets.find(setName);
    }
    if (found == m_offsets.end()) {
        return std::nullopt;
    }
    return entryAt(hostPath, found->second.text);
}

bool DatIndex::upToDate(FileSystem& fs, const std::string& hostPath) {
    // m_stamp is empty after a failed read, so a failed file is retried on the next lookup; size
    // and time must both match.
    return hostPath == m_hostPath && m_stamp && fs.stamp(hostPath) == m_stamp;
}

bool DatIndex::rebuild(FileSystem& fs, const std::string& hostPath) {
    // Cleared first so a failed rebuild leaves no offsets from an earlier file.
    m_offsets.clear();
    m_hostPath = hostPath;
    m_stamp = fs.stamp(hostPath);
    if (!m_stamp) {
        return false;
    }
    if (loadSaved(fs, hostPath)) {
        m_source = Source::SavedIndex;
        return true;
    }
    return rescan(fs, hostPath);
}

bool DatIndex::rescan(FileSystem& fs, const std::string& hostPath) {
    m_offsets.clear();
    m_source = Source::Scan;
    const auto text = fs.readFile(hostPath);
    if (!text) {
        // Without this the empty map would pass upToDate and later lookups would find nothing
        // without trying the file again.
        m_stamp.reset();
        return false;
    }
    scan(*text);
    // Saved for the next run; a failed write is ignored and the index stays in memory.
    save(fs, hostPath);
    return true;
}

// One pass over the file; the first item standing for a name wins, as in the reader.
void DatIndex::scan(std::string_view text) {
    DatItemScanner scanner(text);
    // Each item starts where the previous one ended, blanks before it included, which is the range
    // itemStandsFor later rereads.
    std::size_t itemStart = 0;
    auto item = scanner.next();
    // Comment items are passed over only at the start, as findEntry does; later '#' items are read
    // like any other.
    while (item && !item->text.empty() && item->text.front() == '#') {
        itemStart = item->next;
        item = scanner.next();
    }
    for (; item; item = scanner.next()) {
        const std::string_view name = entryNameOf(item->text);
        if (isIndexableName(name)) {
            // emplace keeps the first item for a name, matching findEntry, which stops at the
            // first match; item->next is where findEntry says the text begins.
            m_offsets.emplace(name, Offsets{itemStart, item->next});
        }
        itemStart = item->next;
    }
}

// The saved index starts with the size and time of the file it describes and the number of
// names it holds; any other file, or an index cut short or damaged, is scanned anew.
bool DatIndex::loadSaved(FileSystem& fs, const std::string& hostPath) {
    const auto saved = fs.readFile(hostPath + kIndexSuffix);
    if (!saved) {
        return false;
    }
    std::string_view rest = *saved;
    // Gives only lines ended by '\n'; a last line cut short stays in `rest`, so the check at the
    // end refuses the index.
    const auto nextLine = [&rest]() -> std::optional<std::string_view> {
        const auto end = rest.find('\n');
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        return line;
    };
    const auto header = nextLine();
    const auto fields = header ? wordsOf(*header) : std::vector<std::string_view>{};
    FileStamp stamp;
    std::size_t count = 0;
    // The header holds the format, the file size, its modification time in nanoseconds and the
    // name count; its stamp must equal the one rebuild just read.
    if (fields.size() != 4 || fields[0] != kIndexFormat || !readNumber(fields[1], stamp.size) ||
        !readNumber(fields[2], stamp.modifiedNanoseconds) || !readNumber(fields[3], count) ||
        stamp != *m_stamp) {
        return false;
    }
    for (auto line = nextLine(); line; line = nextLine()) {
        const auto words = wordsOf(*line);
        Offsets offsets;
        auto name = words.size() == 3 ? unescapedName(words[0]) : std::nullopt;
        if (!name || !readNumber(words[1], offsets.item) || !readNumber(words[2], offsets.text) ||
            offsets.item > offsets.text || offsets.text > stamp.size) {
            return false;
        }
        // A name saved twice keeps its first offsets, and the count then no longer matches.
        m_offsets.emplace(std::move(*name), offsets);
    }
    // A header that says 5 names over 4 lines is refused.
    return rest.empty() && m_offsets.size() == count;
}

void DatIndex::save(FileSystem& fs, const std::string& hostPath) const {
    // Written in the layout loadSaved reads; m_stamp is set whenever rescan gets this far.
    std::string text = std::string(kIndexFormat) + " " + std::to_string(m_stamp->size) + " " +
                       std::to_string(m_stamp->modifiedNanoseconds) + " " +
                       std::to_string(m_offsets.size()) + "\n";
    for (const auto& [name, offsets] : m_offsets) {
        text += escapedName(name) + " " + std::to_string(offsets.item) + " " +
                std::to_string(offsets.text) + "\n";
    }
    // Written atomically, so a reader never sees half an index; a failure is ignored.
    ignoreFailure([&] { return fs.writeFileAtomic(hostPath + kIndexSuffix, text); });
}

} // namespace arv::frontend
