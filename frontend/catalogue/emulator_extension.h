// The ROM file extension of an emulator, from the "extension" line of its cfgs file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/file_system.h"

namespace arv::frontend {

inline constexpr const char* kDefaultRomExtension = ".zip";

// The extension of AppDir\cfgs\<emulator>.cfg, dot included. When the file cannot be read or
// has no extension line, a file of that name is made from cfgs\template.cfg (unless one
// exists) and ".zip" is used. An emulator name that would lead out of cfgs reads nothing.
std::string GetExtension(FileSystem& fs, const std::string& appDir, std::string_view emulator);

// The extensions of one rescan: each cfgs file is read at most twice, whatever the number
// of tests, with the answers reading it before every test would give.
class EmulatorExtensions final {
public:
    EmulatorExtensions(FileSystem& fs, std::string appDir)
        : m_fs(fs), m_appDir(std::move(appDir)) {}
    EmulatorExtensions(const EmulatorExtensions&) = delete;
    EmulatorExtensions& operator=(const EmulatorExtensions&) = delete;

    // The first reading may create the cfgs file from the template, so the second reading
    // can differ; from then on nothing changes and every reading is the same.
    struct Readings {
        std::string first;
        std::string later;
        // Once set, every further test gets `later`.
        bool firstUsed = false;
    };

    // The readings of this emulator's cfgs file, read at the first call for it.
    Readings& readingsOf(std::string_view emulator);
    // The extension for one more existence test of this emulator's ROM.
    const std::string& forTest(Readings& readings);
    // The extension of the last test, the value a later reader of "the current extension"
    // sees; empty before the first test.
    const std::string& current() const { return *m_current; }

private:
    FileSystem& m_fs;
    std::string m_appDir;
    std::unordered_map<std::string, Readings> m_readings;
    const std::string m_none;
    const std::string* m_current = &m_none;
};

} // namespace arv::frontend
