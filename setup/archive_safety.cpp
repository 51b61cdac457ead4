// The checks an archive passes before anything of it is written: every entry must land inside
// the destination folder, once, and take no rights the install should not give.
#include "setup/archive_safety.h"

#include <map>

#include "common/paths.h"
#include "common/text_compare.h"

namespace arv::setup {

namespace {

// Splits at whatever isPathSeparator accepts and drops empty and "." components; looping while
// start <= size visits the piece after a final separator, and an empty name gives no components.
std::vector<std::string_view> componentsOf(std::string_view name) {
    std::vector<std::string_view> components;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = start;
        while (end < name.size() && !isPathSeparator(name[end])) {
            ++end;
        }
        const std::string_view component = name.substr(start, end - start);
        if (!component.empty() && component != ".") {
            components.push_back(component);
        }
        start = end + 1;
    }
    return components;
}

// Compares whole components, so "a..b" or "..." pass, but any "..", even in "a/../b", which stays
// inside, refuses the entry.
bool climbsOut(std::string_view name) {
    for (const std::string_view component : componentsOf(name)) {
        if (component == "..") {
            return true;
        }
    }
    return false;
}

// "C:x" names a drive's current folder: as far from the destination as an absolute path.
bool startsWithDrive(std::string_view name) {
    // Any name whose second character is ':' counts, drive letter or not.
    return name.size() >= 2 && name[1] == ':';
}

// Checked in this order, so an absolute name that also holds ".." is reported as absolute.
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

std::string refused(std::string_view archiveName, const std::string& why) {
    return std::string(archiveName) + " is refused: " + why + ". Nothing was extracted.";
}

// The same path whatever its separators and letter case.
std::string keyOf(const std::vector<std::string_view>& components, std::size_t count) {
    std::string key;
    for (std::size_t i = 0; i < count; ++i) {
        key += (i == 0 ? "" : "/") + toLowerAscii(components[i]);
    }
    return key;
}

// Each path the entries make, with the first entry that makes it a file or a folder (a file's
// parents are folders too).
class PathClaims final {
public:
    // Each prefix is claimed: "a/b/c.txt" claims "a" and "a/b" as folders and the whole name as a
    // file; a name with no components claims nothing.
    std::optional<std::string> claim(const ArchiveEntry& entry) {
        const std::vector<std::string_view> components = componentsOf(entry.name);
        for (std::size_t count = 1; count <= components.size(); ++count) {
            const bool folder = count < components.size() || entry.kind == EntryKind::Folder;
            if (std::optional<std::string> clash =
                    claimOne(keyOf(components, count), folder, entry.name)) {
                return clash;
            }
        }
        return std::nullopt;
    }

private:
    struct Claim {
        bool folder = false;
        std::string entry;
    };

    std::optional<std::string> claimOne(const std::string& key, bool folder,
                                        const std::string& entry) {
        // try_emplace keeps the first claim, so the message names the earliest entry; only two
        // folder claims on one key agree.
        const auto [found, added] = m_claims.try_emplace(key, Claim{folder, entry});
        const Claim& earlier = found->second;
        if (added || (earlier.folder && folder)) {
            return std::nullopt;
        }
        const std::string both = "its entries \"" + earlier.entry + "\" and \"" + entry + "\"";
        if (earlier.folder == folder) {
            return both + " have the same name";
        }
        return both + " need a file and a folder of the same name";
    }

    std::map<std::string, Claim> m_claims;
};

} // namespace

// Every entry passes the single-entry checks before any path is claimed, so a bad entry is
// reported even when a clash comes earlier in the list; an empty list is accepted.
std::optional<std::string> refusalFor(std::string_view archiveName,
                                      const std::vector<ArchiveEntry>& entries) {
    for (const ArchiveEntry& entry : entries) {
        if (const std::optional<std::string> problem = problemOf(entry)) {
            return refused(archiveName, "its entry \"" + entry.name + "\" " + *problem);
        }
    }
    PathClaims claims;
    for (const ArchiveEntry& entry : entries) {
        if (const std::optional<std::string> clash = claims.claim(entry)) {
            return refused(archiveName, *clash);
        }
    }
    return std::nullopt;
}

// Only the owner's read and write and the run bits survive from the stored mode, and group and
// others get read through the umask: 0755 with umask 022 gives 0711 | 0044 = 0755; 0777 with umask
// 077 gives 0711; no stored mode gives 0600 plus the allowed read bits.
unsigned permissionsFor(std::optional<unsigned> storedMode, unsigned umask) {
    constexpr unsigned kOwnerReadWrite = 0600;
    constexpr unsigned kRun = 0111;
    constexpr unsigned kOthersRead = 0044;
    const unsigned stored = storedMode.value_or(kOwnerReadWrite);
    return (stored & (kOwnerReadWrite | kRun)) | (kOthersRead & ~umask);
}

} // namespace arv::setup
