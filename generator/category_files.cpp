// Category files through the file-system seam, so "Xcatver.ini" matches "xCatVer.INI".
#include "generator/category_files.h"

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "common/text_compare.h"

namespace arv::generator {

namespace {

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
    const std::string key = toLowerAscii(m_fs.resolve(path));
    CategoryFile file;
    file.existed = m_fs.fileExists(path);
    if (!file.existed) {
        ignoreFailure([&] { return m_fs.createDirectory(m_folder); });
        ignoreFailure([&] { return m_fs.writeFileAtomic(path, ""); });
    }
    auto found = m_files.find(key);
    if (found == m_files.end()) {
        found = m_files.emplace(key, Entry{path, ProfileFile::load(m_fs, path)}).first;
    }
    file.profile = &found->second.profile;
    return file;
}

bool CategoryFiles::saveAll(std::string* error) {
    bool saved = true;
    for (auto& [key, entry] : m_files) {
        if (entry.profile.modified() &&
            !entry.profile.save(m_fs, entry.path, saved ? error : nullptr)) {
            saved = false;
        }
    }
    return saved;
}

} // namespace arv::generator
