// The launch's run, from the row to the emulator's end.
#include "frontend/launcher/game_run.h"

#include <iostream>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/launcher/custom_games.h"
#include "frontend/launcher/emulator_config.h"
#include "frontend/launcher/exit_key_hold.h"
#include "frontend/launcher/launch_command.h"
#include "frontend/launcher/launch_status.h"
#include "frontend/launcher/screen_hand_over.h"
#include "frontend/presentation/highlight_hold.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/key_bindings.h"
#include "frontend/state/settings.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

// Returned by refusalFor as the reason a row is not started.
constexpr const char* kNotInCustomList = "Not started: not listed in custom.lst";
constexpr const char* kOptionLikeSetName = "Not started: set name begins with \"-\"";
constexpr const char* kEmulatorOutsideCfgs = "Not started: emulator name leads out of cfgs";

} // namespace

GameRun::GameRun(const Collaborators& with)
    : m_appDir(with.appDir), m_browsing(with.browsing), m_catalogue(with.catalogue), m_fs(with.fs),
      m_heldKeys(with.heldKeys), m_highlightHold(with.highlightHold), m_keys(with.keys),
      m_launchStatus(with.launchStatus), m_timplayBg(with.timplayBg),
      m_outsideNames(with.outsideNames), m_screenHandOver(with.screenHandOver),
      m_settings(with.settings) {}

// An out-of-range row gives a default-built GameRecord rather than none, as InfoPages does.
GameRecord GameRun::selectedRow() const {
    const DirectoryList& list = m_catalogue.list(m_browsing.selection.directory());
    const int row = m_browsing.selection.row();
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) {
        return {};
    }
    return list.record(static_cast<std::size_t>(row));
}

// The row's romPathIndex is text. A non-number, or a whole number outside romPaths, gives nullopt:
// with two paths "2" fails, "1" gives the second path passed through fs.resolve.
std::optional<std::string> GameRun::romFolder(const std::string& romPathIndex) {
    const std::vector<std::string>& romPaths = m_catalogue.romPaths;
    if (!isNumber(romPathIndex)) {
        return std::nullopt;
    }
    const long long index = parseWholeNumber(romPathIndex);
    if (index < 0 || static_cast<std::size_t>(index) >= romPaths.size()) {
        return std::nullopt;
    }
    return m_fs.resolve(romPaths[static_cast<std::size_t>(index)]);
}

// A Custom row is checked only against custom.lst and returns early, since its set name is a
// program path; the '-' and emulator-name checks never run for it.
std::optional<std::string> GameRun::refusalFor(const GameRecord& row) {
    if (row.emulator == kCustomEmulator) {
        if (!listedInCustomList(m_fs, m_appDir, row.romName)) {
            return kNotInCustomList;
        }
        return std::nullopt;
    }
    // The emulator would read it as one of its own options.
    if (row.romName.starts_with('-')) {
        return kOptionLikeSetName;
    }
    // Only an emulator name this filter admits reaches readEmulatorConfig, which refuses names
    // leading out of cfgs as well.
    if (!m_outsideNames.admits(OutsideName::EmulatorName, row.emulator)) {
        return kEmulatorOutsideCfgs;
    }
    return std::nullopt;
}

LaunchCommand GameRun::commandFor(const GameRecord& row, EmulatorConfig& config,
                                  int exitButtonMask) {
    std::string& extension = m_catalogue.currentExtension;
    if (row.emulator == kCustomEmulator) {
        config = customProgram(row.romName, extension);
    } else {
        config = readEmulatorConfig(m_fs, m_appDir, row.emulator, extension);
    }
    const LaunchAdjustments adjustments{m_settings.aspectFix, m_settings.fourWayFix, m_keys.exitKey,
                                        exitButtonMask};
    // A bad ROM path index reaches the command builder as nullopt rather than stopping the launch.
    return buildLaunchCommand(row, config, extension, romFolder(row.romPathIndex), adjustments);
}

void GameRun::getReady(const EmulatorConfig& config) {
    m_browsing.launchBusy = false;
    FileSystem& fs = m_fs;
    // The folder the last program ran in is still current, so an emulator without a folder of
    // its own runs in the AppDir rather than there.
    const std::string folder = resolvedAgainst(m_appDir, config.workingFolder);
    // A failed change of directory is ignored, and the program starts from whatever folder is
    // current.
    ignoreFailure([&] { return fs.setCurrentDirectory(folder.empty() ? m_appDir : folder); });
    m_launchStatus.show("Get Ready");
    m_highlightHold.holdHighlight();
    m_timplayBg.setEnabled(false);
}

RunResult GameRun::runUntilEndedOrStopped(const std::vector<std::string>& arguments) {
    // Without held-key reading the run waits only for the emulator's own end, and the exit-key
    // hold cannot end it.
    if (!m_heldKeys) {
        return m_screenHandOver.runHandingOverScreen(arguments);
    }
    ExitKeyHold hold(*m_heldKeys, m_keys.exitKey);
    bool held = false;
    const RunResult result = m_screenHandOver.runHandingOverScreen(
        arguments, [&hold, &held] { return held = hold.heldLongEnough(); });
    if (held) {
        std::cerr << "Arvello: the exit key was held; the game was ended\n" << std::flush;
    }
    return result;
}

// commandFor fills config before getReady reads its working folder, so the order matters.
// refusalFor is not called here.
GameRun::Ran GameRun::run(const GameRecord& row, int exitButtonMask) {
    EmulatorConfig config;
    const LaunchCommand command = commandFor(row, config, exitButtonMask);
    getReady(config);
    const RunResult result = runUntilEndedOrStopped(command.arguments);
    // AfterLaunch::ran uses the program file for the failure text, the log line for the launch
    // log, and the result to judge whether the game was played.
    return {config.programFile, command.logLine, result};
}

} // namespace arv::frontend
