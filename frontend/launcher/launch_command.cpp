// Building the emulator command line: options with the ROM name for "%", the game argument,
// the aspect and four-way adjustments and the exit-key options.
#include "frontend/launcher/launch_command.h"

#include <algorithm>
#include <cmath>

#include "common/paths.h"
#include "frontend/launcher/emulator_config.h"
#include "shared/command_line.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

constexpr int kExitButtons = 12;
constexpr double kAspectFixYear = 1990;
constexpr std::string_view kMameEmulator = "MAME";

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return result;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string exitKeyOptions(const EmulatorConfig& config, const LaunchAdjustments& adjustments) {
    if (!config.exitKeyOptions) {
        return "";
    }
    std::string options = "-keyx " + std::to_string(adjustments.exitKey);
    if (adjustments.exitButtonMask != 0) {
        options += " -butx " + std::to_string(adjustments.exitButtonMask);
    }
    return options;
}

std::string gameArgument(const GameRecord& row, const EmulatorConfig& config,
                         const std::string& extension,
                         const std::optional<std::string>& romFolder) {
    if (row.emulator == kCustomEmulator) {
        return "";
    }
    if (!config.fullRomPath) {
        return row.romName;
    }
    // An index without a folder fails this step, which leaves the argument empty.
    if (!romFolder) {
        return "";
    }
    return withTrailingSeparator(*romFolder) + row.romName + extension;
}

// A year that is not a number counts as a late one.
bool lateYear(std::string_view year) {
    return !isNumber(year) || std::floor(parseNumber(year)) >= kAspectFixYear;
}

bool needsSquareAspect(const GameRecord& row, const LaunchAdjustments& adjustments) {
    if (row.year.empty()) {
        return false;
    }
    if (contains(row.romName, "btoad")) {
        return true;
    }
    return adjustments.aspectFix && lateYear(row.year) && row.emulator == kMameEmulator &&
           contains(upper(row.manufacturer), "CAPCOM") && contains(upper(row.video), "HORIZONTAL");
}

bool needsSteadyStick(const GameRecord& row, const LaunchAdjustments& adjustments) {
    return adjustments.fourWayFix && row.emulator == kMameEmulator &&
           contains(upper(row.input), "JOY4WAY");
}

std::string withLeadingBlank(std::string text) {
    return text.empty() ? text : " " + text;
}

// Options of plain words are logged as written. Without double quotes the text splits at its
// blanks alone, so a shell splits it the same way; any other options text is logged word by
// word, each quoted where the shell needs it.
std::string optionsForLog(std::string_view options, const std::vector<std::string>& words) {
    if (options.find('"') == std::string_view::npos &&
        std::none_of(words.begin(), words.end(),
                     [](const std::string& word) { return needsShellQuotes(word); })) {
        return std::string(options);
    }
    std::string logged;
    for (const std::string& word : words) {
        logged += " " + quotedForShell(word);
    }
    return logged;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& words) {
    to.insert(to.end(), words.begin(), words.end());
}

// The options as the emulator gets them and, with a leading blank, as the log shows them.
struct Options {
    std::string text;
    std::vector<std::string> words;
};

// The cfg's options are split into words before the ROM name replaces every "%", so a name
// with blanks stays inside its word; the adjustments follow.
Options optionsOf(const GameRecord& row, const EmulatorConfig& config,
                  const LaunchAdjustments& adjustments) {
    Options options{withLeadingBlank(replaceAll(config.options, "%", row.romName)), {}};
    for (const std::string& word : splitArguments(config.options)) {
        options.words.push_back(replaceAll(word, "%", row.romName));
    }
    const auto add = [&options](std::string_view text) {
        options.text += " " + std::string(text);
        append(options.words, splitArguments(text));
    };
    if (needsSquareAspect(row, adjustments)) {
        add("-screen_aspect 8:7");
    }
    if (needsSteadyStick(row, adjustments)) {
        add("-steady");
    }
    return options;
}

} // namespace

int checkExitbut(const std::array<std::string, 16>& joystickActions, int previousMask) {
    for (int button = 0; button < kExitButtons; ++button) {
        if (joystickActions[static_cast<std::size_t>(button)] == "Exit") {
            return 1 << button;
        }
    }
    return previousMask;
}

LaunchCommand buildLaunchCommand(const GameRecord& row, const EmulatorConfig& config,
                                 const std::string& extension,
                                 const std::optional<std::string>& romFolder,
                                 const LaunchAdjustments& adjustments) {
    const Options options = optionsOf(row, config, adjustments);
    const std::string exitKeys = withLeadingBlank(exitKeyOptions(config, adjustments));
    const std::string game = gameArgument(row, config, extension, romFolder);
    const std::vector<std::string> exitKeyWords = splitArguments(exitKeys);

    LaunchCommand command;
    command.arguments.push_back(config.programFile);
    // An empty game argument (a Custom row, a ROM folder index without a folder) adds none.
    if (!game.empty()) {
        command.arguments.push_back(game);
    }
    append(command.arguments, options.words);
    append(command.arguments, exitKeyWords);
    command.logLine = quotedForShell(config.programFile) + " " + quotedForShell(game) +
                      optionsForLog(options.text, options.words) +
                      optionsForLog(exitKeys, exitKeyWords);
    return command;
}

} // namespace arv::frontend
