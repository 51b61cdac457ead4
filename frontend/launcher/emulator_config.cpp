// Reading an emulator's cfgs file by line position, with the forgiving rules a hand-edited
// file needs: short files, missing separators and odd flag values still give a launch.
#include "frontend/launcher/emulator_config.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "common/paths.h"
#include "shared/profile_values.h"
#include "shared/text_lines.h"

namespace arv::frontend {

namespace {

constexpr std::size_t kConfigLines = 6;

// The text between the first separator and the next one (or the end); nullopt without one.
std::optional<std::string> valueOf(std::string_view line, char separator) {
    const auto first = line.find(separator);
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = line.substr(first + 1);
    return std::string(rest.substr(0, rest.find(separator)));
}

// Six lines as a reader that keeps the last line read when the file runs out sees them.
std::array<std::string, kConfigLines> sixLines(std::string_view text) {
    const std::vector<std::string_view> lines = splitTextLines(text);
    std::array<std::string, kConfigLines> result;
    std::string last;
    for (std::size_t i = 0; i < kConfigLines; ++i) {
        if (i < lines.size()) {
            last = std::string(lines[i]);
        }
        result[i] = last;
    }
    return result;
}

void assignWhenPresent(std::string& target, std::optional<std::string> value) {
    if (value) {
        target = std::move(*value);
    }
}

} // namespace

bool flagIsOn(std::string_view value) {
    if (!isNumber(value)) {
        return true;
    }
    return std::floor(parseNumber(value)) == 1.0;
}

EmulatorConfig readEmulatorConfig(FileSystem& fs, const std::string& appDir,
                                  std::string_view emulator, std::string& extension) {
    EmulatorConfig config;
    // A name with a folder or drive part would reach files outside cfgs.
    if (!staysInFolder(emulator)) {
        return config;
    }
    const auto text =
        fs.readFile(joinPath(joinPath(appDir, "cfgs"), std::string(emulator) + ".cfg"));
    if (!text) {
        return config;
    }
    const auto lines = sixLines(*text);
    assignWhenPresent(extension, valueOf(lines[0], '='));
    assignWhenPresent(config.workingFolder, valueOf(lines[1], '='));
    assignWhenPresent(config.programFile, valueOf(lines[2], '='));
    config.fullRomPath = flagIsOn(valueOf(lines[3], '=').value_or(""));
    config.exitKeyOptions = flagIsOn(valueOf(lines[4], '=').value_or(""));
    assignWhenPresent(config.options, valueOf(lines[5], ';'));
    return config;
}

EmulatorConfig customProgram(std::string_view programPath, std::string& extension) {
    extension.clear();
    const auto last = programPath.find_last_of("\\/");
    if (last == std::string_view::npos) {
        return {"", "", false, false, "0"};
    }
    return {std::string(programPath.substr(0, last + 1)), std::string(programPath.substr(last + 1)),
            false, false, "0"};
}

} // namespace arv::frontend
