// The ROM file extension of an emulator, from the "extension" line of its cfgs file.
#include "frontend/catalogue/emulator_extension.h"

#include <optional>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "common/text_compare.h"
#include "shared/text_lines.h"

namespace arv::frontend {

namespace {

// Turns an emulator name into the ROM extension to test with. GetExtension reads the emulator's
// cfgs file, takes its first "extension" line, and otherwise copies the template into place and
// falls back to ".zip". EmulatorExtensions keeps two readings per emulator and hands the first to
// the first test, the second to every later one.
constexpr std::string_view kExtensionKey = "extension";

std::optional<std::string> extensionLine(std::string_view text) {
    for (const std::string_view rawLine : splitTextLines(text)) {
        const std::string_view line = trimSpaces(rawLine);
        if (!line.starts_with(kExtensionKey)) {
            continue;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view rest = line.substr(equals + 1);
        // The value stops at any second "=": "extension=.7z=x" gives ".7z".
        return std::string(rest.substr(0, rest.find('=')));
    }
    return std::nullopt;
}

} // namespace

std::string GetExtension(FileSystem& fs, const std::string& appDir, std::string_view emulator) {
    // A name with a folder or drive part would reach files outside cfgs.
    if (!staysInFolder(emulator)) {
        return kDefaultRomExtension;
    }
    const std::string cfgs = joinPath(appDir, "cfgs");
    const std::string path = joinPath(cfgs, std::string(emulator) + ".cfg");
    if (const auto text = fs.readFile(path)) {
        if (auto extension = extensionLine(*text)) {
            return std::move(*extension);
        }
    }
    // A file that exists but has no extension line is left as it is.
    if (!fs.fileExists(path)) {
        ignoreFailure([&] { return fs.copyFile(joinPath(cfgs, "template.cfg"), path); });
    }
    return kDefaultRomExtension;
}

EmulatorExtensions::Readings& EmulatorExtensions::readingsOf(std::string_view emulator) {
    std::string name(emulator);
    auto found = m_readings.find(name);
    if (found == m_readings.end()) {
        Readings readings;
        // Read twice on purpose: the first call may create the file, so the second sees the
        // template's extension.
        readings.first = GetExtension(m_fs, m_appDir, emulator);
        readings.later = GetExtension(m_fs, m_appDir, emulator);
        found = m_readings.emplace(std::move(name), std::move(readings)).first;
    }
    return found->second;
}

const std::string& EmulatorExtensions::forTest(Readings& readings) {
    // Pointing into the map is sound because unordered_map never moves its elements when it grows.
    m_current = readings.firstUsed ? &readings.later : &readings.first;
    readings.firstUsed = true;
    return *m_current;
}

} // namespace arv::frontend
