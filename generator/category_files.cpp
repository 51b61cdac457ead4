// Category files through the file-system seam, so "Xcatver.ini" matches "xCatVer.INI".
#include "generator/category_files.h"

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "common/text_compare.h"

namespace arv::generator {

namespace {

// MAME's file has no prefix, and any other emulator name is prepended as it is, so "NES" gives
// "NEScatver.ini".
std::string categoryFileName(std::string_view emulator) {
    if (emulator == "MAME") {
        return "catver.ini";
    }
    return std::string(emulator) + "catver.ini";
}

} // namespace

CategoryFiles::CategoryFiles(FileSystem& fs, std::string catversFolder)
    : m_fs(fs), m_folder(std::move(catversFolder)) {}

CategoryFile CategoryFiles::open(std::string_view emulator) {
    const std::string path = joinPath(m_folder, categoryFileName(emulator));
    // Keyed by the resolved host path in lower case, so a second open for the same emulator, or
    // another spelling of the same file, returns the profile already in memory and reports it as
    // existing.
    const std::string key = toLowerAscii(m_fs.resolve(path));
    if (const auto found = m_files.find(key); found != m_files.end()) {
        return CategoryFile{&found->second.profile, true};
    }
    const bool existed = m_fs.fileExists(path);
    // A missing file starts as an empty profile marked created, so saveAll writes it even when it
    // took no placeholder entries.
    Entry entry{path, existed ? ProfileFile::load(m_fs, path) : ProfileFile(), !existed};
    // Nodes of a std::map do not move, so the profile pointer handed out stays valid as other
    // files are added.
    return CategoryFile{&m_files.emplace(key, std::move(entry)).first->second.profile, existed};
}

bool CategoryFiles::saveAll(std::string* error) {
    bool saved = true;
    for (auto& [key, entry] : m_files) {
        // A file that was there and took no new entries is left untouched.
        if (!entry.created && !entry.profile.modified()) {
            continue;
        }
        if (entry.created) {
            ignoreFailure([&] { return m_fs.createDirectory(m_folder); });
        }
        // Only the first failure fills `error`, as later ones pass null; the loop still goes on to
        // save the rest, and a file that failed stays marked created.
        if (!entry.profile.save(m_fs, entry.path, saved ? error : nullptr)) {
            saved = false;
        } else {
            entry.created = false;
        }
    }
    return saved;
}

} // namespace arv::generator
