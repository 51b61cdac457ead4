// The checks an archive passes before anything of it is written: every entry must land inside
// the destination folder, once, and take no rights the install should not give.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace arv::setup {

enum class EntryKind { File, Folder, SymbolicLink };

struct ArchiveEntry {
    std::string name; // as stored in the archive
    EntryKind kind = EntryKind::File;
    std::uint64_t size = 0; // unpacked, as the archive declares it
};

// The message that refuses the whole archive, naming the first entry that is absolute, climbs
// out with "..", or is a symbolic link, or the two entries that would land on one name (in any
// letter case, as the programs find their files) or that need a file and a folder of one name;
// nullopt when every entry is safe to write.
std::optional<std::string> refusalFor(std::string_view archiveName,
                                      const std::vector<ArchiveEntry>& entries);

// The permission bits a file entry is written with: only the owner's read and write bits and
// the run bits of the stored mode (never setuid, setgid, sticky, or write for others), plus
// read for group and others as `umask` allows. A file stored without a mode gets 0644 so.
unsigned permissionsFor(std::optional<unsigned> storedMode, unsigned umask);

} // namespace arv::setup
