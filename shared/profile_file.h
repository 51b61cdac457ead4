// Settings files in the desktop profile format: [Section] lines and key=value lines,
// section and key names matched without regard to case.
#pragma once

#include <string>
#include <string_view>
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

    // The value of key in section, or `fallback` when either is missing. Quotes around the
    // value are removed, then spaces; at most kMaxProfileValueLength characters are used.
    std::string read(std::string_view section, std::string_view key,
                     std::string_view fallback = "") const;
    bool hasKey(std::string_view section, std::string_view key) const;

    // Replaces the key's line in place, or adds "key=value" after the last line of its
    // section; a missing section is added at the end.
    void write(std::string_view section, std::string_view key, std::string_view value);

    // The whole file as it would be saved.
    std::string text() const;
    bool modified() const { return m_modified; }

    // Replaces the file atomically with text(); false (and `error`) when that fails.
    bool save(FileSystem& fs, std::string_view path, std::string* error = nullptr);

private:
    struct Line {
        std::string content;  // without its line end
        std::string ending;   // "\r\n", "\n" or "" for a last line without one
    };
    std::vector<Line> m_lines;
    bool m_modified = false;
};

// A key at a time, as the front end reads and writes its settings: each call reads the file.
std::string readProfileString(FileSystem& fs, std::string_view path, std::string_view section,
                              std::string_view key, std::string_view fallback);
// Each call rewrites the file atomically; false when the write failed.
bool writeProfileString(FileSystem& fs, std::string_view path, std::string_view section,
                        std::string_view key, std::string_view value);

} // namespace arv
