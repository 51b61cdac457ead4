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

// Without folders nothing is tested, so no cfgs file is read or made. A kept answer still
// counts as a test, so the current extension is what the test would have left.
std::optional<std::size_t> RescanRomLocator::findRom(std::size_t row, std::string_view romName,
                                                     std::string_view emulator) {
    if (m_folders.empty()) {
        return std::nullopt;
    }
    if (m_answers.size() <= row) {
        m_answers.resize(row + 1);
    }
    if (const Answer& kept = m_answers[row]; kept.emulator) {
        m_extensions.forTest(*kept.emulator);
        return kept.folder;
    }
    EmulatorExtensions::Readings& readings = m_extensions.readingsOf(emulator);
    const bool settled = readings.firstUsed;
    const std::optional<std::size_t> folder = test(romName, readings);
    if (settled) {
        m_answers[row] = {&readings, folder};
    }
    return folder;
}

// A set name holding a separator names no file in the folder itself, so it is never found.
std::optional<std::size_t> RescanRomLocator::test(std::string_view romName,
                                                  EmulatorExtensions::Readings& emulator) {
    for (std::size_t folder = 0; folder < m_folders.size(); ++folder) {
        const std::string& extension = m_extensions.forTest(emulator);
        m_key.assign(romName).append(extension);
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
