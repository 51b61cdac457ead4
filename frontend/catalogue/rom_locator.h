// Where a game's ROM file lies: the first ROM folder holding its set name with the
// emulator's extension.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "frontend/catalogue/emulator_extension.h"
#include "platform/file_system.h"

namespace arv::frontend {

class RomLocator {
public:
    virtual ~RomLocator() = default;
    // The index into the ROM folders of the first one holding the ROM file of a game, given by
    // set name and emulator. `row` is the game's place in the master list, the same each time
    // a rescan asks about it again for another directory.
    virtual std::optional<std::size_t> findRom(std::size_t row, std::string_view romName,
                                               std::string_view emulator) = 0;
    // The extension of the last test made.
    virtual const std::string& currentExtension() const = 0;
};

// One rescan's answers: each ROM folder is listed once and each emulator's extension read
// once, so a test costs a lookup instead of a disk access, and a record asked about again
// gets the answer it got before. Names match without regard to case, as the file system seam
// matches them.
class RescanRomLocator final : public RomLocator {
public:
    RescanRomLocator(FileSystem& fs, const std::string& appDir,
                     const std::vector<std::string>& romPaths);

    std::optional<std::size_t> findRom(std::size_t row, std::string_view romName,
                                       std::string_view emulator) override;
    const std::string& currentExtension() const override { return m_extensions.current(); }

private:
    // An answer is kept once the emulator's extension no longer changes from test to test.
    struct Answer {
        EmulatorExtensions::Readings* emulator = nullptr;
        std::optional<std::size_t> folder;
    };

    std::optional<std::size_t> test(std::string_view romName,
                                    EmulatorExtensions::Readings& emulator);

    std::vector<std::unordered_set<std::string>> m_folders;
    EmulatorExtensions m_extensions;
    std::vector<Answer> m_answers;
    std::string m_key;
};

} // namespace arv::frontend
