// Settings files in the desktop profile format: [Section] lines and key=value lines,
// section and key names matched without regard to case; lines end as settingsLineEndLength says.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/file_system.h"

namespace arv {

inline constexpr std::size_t kMaxProfileValueLength = 499;

// A profile file parsed once, answering many reads and taking many writes, saved once.
// Lines the writes do not touch are kept byte for byte.
class ProfileFile final {
public:
    ProfileFile() = default;
    // Parses `text` as the contents of a profile file.
    explicit ProfileFile(std::string text);

    // Reads the file through `fs`; a missing or unreadable file gives an empty profile.
    static ProfileFile load(FileSystem& fs, std::string_view path);

    // The value of key in section, or `fallback` when either is missing. A pair of matching
    // quotes around the value is removed; then at most kMaxProfileValueLength characters are
    // used, without leading and trailing spaces; the length limit and the trimming apply to
    // `fallback` too. The first matching section and the first matching key count.
    std::string read(std::string_view section, std::string_view key,
                     std::string_view fallback = "") const;
    bool hasKey(std::string_view section, std::string_view key) const;

    // Replaces the key's line in place by "key=value", or adds that line after the last
    // non-blank line of its section; a missing section is added at the end of the file.
    void write(std::string_view section, std::string_view key, std::string_view value);

    // The whole file as it would be saved.
    std::string text() const;
    bool modified() const { return m_modified; }

    // Replaces the file atomically with text(); false (and `error`) when that fails.
    bool save(FileSystem& fs, std::string_view path, std::string* error = nullptr);

private:
    struct Line {
        std::string content; // without its line end
        std::string ending;  // as read ("\r\n", "\n", "\r", ...), "" for a last line without one
    };
    // One section's lines, its "[Name]" line first. Keys are indexed so that a run writing
    // tens of thousands of keys does not search the file for each one.
    struct Section {
        std::vector<Line> lines;
        std::unordered_map<std::string, std::size_t> keys; // lower-case key -> its first line
    };

    void addParsedLine(Line line);
    const Section* findSection(std::string_view name) const;
    Section* findSection(std::string_view name);
    void insertKeyLine(Section& section, std::string lowerKey, std::string content);
    void appendSection(std::string_view name, std::string lowerKey, std::string content);
    Line* lastLine();

    // m_sections[0] holds the lines before the first section; reads never look at them.
    std::vector<Section> m_sections = std::vector<Section>(1);
    std::unordered_map<std::string, std::size_t> m_sectionIndex; // lower-case name -> first
    bool m_modified = false;
};

// A key at a time, as the front end reads and writes its settings: each call reads the file.
std::string readProfileString(FileSystem& fs, std::string_view path, std::string_view section,
                              std::string_view key, std::string_view fallback);
// Each call rewrites the file atomically, creating it when missing; false when the write
// failed or the file exists but cannot be read.
bool writeProfileString(FileSystem& fs, std::string_view path, std::string_view section,
                        std::string_view key, std::string_view value, std::string* error = nullptr);

struct ProfileEntry {
    std::string_view key;
    std::string_view value;
};
// Several keys of one section as writeProfileString writes one, in a single rewrite: a kill
// leaves the file with all of them or none.
bool writeProfileStrings(FileSystem& fs, std::string_view path, std::string_view section,
                         std::span<const ProfileEntry> entries, std::string* error = nullptr);

} // namespace arv
