// The checks an archive passes before anything of it is written: every entry must land inside
// the destination folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arv::setup {

enum class EntryKind { File, Folder, SymbolicLink };

struct ArchiveEntry {
    std::string name; // as stored in the archive
    EntryKind kind = EntryKind::File;
};

// The message that refuses the whole archive, naming the first entry that is absolute, climbs
// out with "..", or is a symbolic link; nullopt when every entry is safe to write.
std::optional<std::string> refusalFor(std::string_view archiveName,
                                      const std::vector<ArchiveEntry>& entries);

} // namespace arv::setup
