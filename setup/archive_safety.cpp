// The checks an archive passes before anything of it is written: every entry must land inside
// the destination folder.
#include "setup/archive_safety.h"

#include "common/paths.h"

namespace arv::setup {

namespace {

bool climbsOut(std::string_view name) {
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !isPathSeparator(name[end])) {
            ++end;
        }
        if (name.substr(start, end - start) == "..") {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// "C:x" names a drive's current folder: as far from the destination as an absolute path.
bool startsWithDrive(std::string_view name) {
    return name.size() >= 2 && name[1] == ':';
}

std::optional<std::string> problemOf(const ArchiveEntry& entry) {
    if (isAbsolutePath(entry.name) || startsWithDrive(entry.name)) {
        return "has an absolute path";
    }
    if (climbsOut(entry.name)) {
        return "leads out of the install folder with \"..\"";
    }
    if (entry.kind == EntryKind::SymbolicLink) {
        return "is a symbolic link";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> refusalFor(std::string_view archiveName,
                                      const std::vector<ArchiveEntry>& entries) {
    for (const ArchiveEntry& entry : entries) {
        if (const std::optional<std::string> problem = problemOf(entry)) {
            return std::string(archiveName) + " is refused: its entry \"" + entry.name + "\" " +
                   *problem + ". Nothing was extracted.";
        }
    }
    return std::nullopt;
}

} // namespace arv::setup
