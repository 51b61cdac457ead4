// Where a game's ROM file lies: the first ROM folder holding its set name with the
// emulator's extension.
#include "frontend/catalogue/rom_locator.h"

#include "common/text_compare.h"

namespace arv::frontend {

RescanRomLocator::RescanRomLocator(FileSystem& fs, const std::string& appDir,
                                   const std::vector<std::string>& romPaths)
    : m_extensions(fs, appDir) {
    m_folders.reserve(romPaths.size());
    for (const std::string& folder : romPaths) {
        std::unordered_set<std::string>& names = m_folders.emplace_back();
        for (const std::string& name : fs.listFiles(folder)) {
            names.insert(toLowerAscii(name));
        }
    }
}

// A set name holding a separator names no file in the folder itself, so it is never found.
std::optional<std::size_t> RescanRomLocator::findRom(const GameRecord& record) {
    for (std::size_t folder = 0; folder < m_folders.size(); ++folder) {
        const std::string& extension = m_extensions.forTest(record.emulator);
        m_key.assign(record.romName).append(extension);
        for (char& c : m_key) {
            c = asciiLower(c);
        }
        if (m_folders[folder].contains(m_key)) {
            return folder;
        }
    }
    return std::nullopt;
}

} // namespace arv::frontend
