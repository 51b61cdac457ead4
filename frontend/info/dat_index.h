// Fast lookups in the big game information files: the offsets of the entries by name, built
// once per file change and kept beside the file (name + ".idx"), so opening the information
// panel costs a seek instead of a scan, also in the next run.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/file_system.h"

namespace arv::frontend {

class DatIndex final {
public:
    // The entry text for `setName`, exactly as the item reader would find it; nullopt when the
    // file has no entry for it, or when the file cannot be read.
    std::optional<std::string> entryText(FileSystem& fs, const std::string& path,
                                         const std::string& setName);

    // The number of names indexed, for tests and measurements.
    std::size_t size() const { return m_offsets.size(); }

private:
    // Where the item naming an entry begins, and where the entry's text begins after it.
    struct Offsets {
        std::size_t item = 0;
        std::size_t text = 0;
    };
    enum class Source { Scan, SavedIndex };

    bool upToDate(FileSystem& fs, const std::string& hostPath);
    bool rebuild(FileSystem& fs, const std::string& hostPath);
    bool rescan(FileSystem& fs, const std::string& hostPath);
    bool loadSaved(FileSystem& fs, const std::string& hostPath);
    void save(FileSystem& fs, const std::string& hostPath) const;
    void scan(std::string_view text);

    std::string m_hostPath;
    std::optional<FileStamp> m_stamp;
    std::unordered_map<std::string, Offsets> m_offsets;
    Source m_source = Source::Scan;
};

// Names the index holds: short ones, whatever their bytes. A lookup of a longer name scans
// the file, so both ways give the same answer.
bool isIndexableName(std::string_view name);

} // namespace arv::frontend
