// The launch in its order: silence and "Loading", the launch sound, the command line, "Get
// Ready", the blocking run, then the browser back, the launch log and the music.
#include "frontend/launcher/launcher.h"

#include <iostream>
#include <optional>
#include <string>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/launcher/custom_games.h"
#include "frontend/launcher/emulator_config.h"
#include "frontend/launcher/exit_key_hold.h"
#include "frontend/launcher/launch_command.h"
#include "frontend/launcher/launch_failure.h"
#include "frontend/launcher/screen_hand_over.h"
#include "frontend/media/music.h"
#include "frontend/media/sound_effects.h"
#include "frontend/presentation/highlight_hold.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/key_bindings.h"
#include "frontend/state/save_failures.h"
#include "frontend/state/settings.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

constexpr const char* kLaunchLog = "arv_log.txt";
constexpr const char* kNotInCustomList = "Not started: not listed in custom.lst";
constexpr const char* kOptionLikeSetName = "Not started: set name begins with \"-\"";
constexpr const char* kEmulatorOutsideCfgs = "Not started: emulator name leads out of cfgs";

} // namespace

Launcher::Launcher(const Collaborators& with)
    : m_appDir(with.appDir), m_bookKeeping(with.bookKeeping), m_browsing(with.browsing),
      m_catalogue(with.catalogue), m_fs(with.fs), m_highlightHold(with.highlightHold),
      m_heldKeys(with.heldKeys), m_keys(with.keys), m_loop(with.loop), m_main(with.main),
      m_outsideNames(with.outsideNames), m_mpBg(with.mpBg), m_mpFX(with.mpFX), m_music(with.music),
      m_previewHooks(with.previewHooks), m_saveFailures(with.saveFailures),
      m_screenHandOver(with.screenHandOver), m_settings(with.settings) {
    m_main.timLaunchError().onTick = [this] { endShownForAWhile(); };
}

void Launcher::showStatus(const std::string& text) {
    ui::Control& status = m_main.statusLabel();
    status.setText(text);
    status.setVisible(true);
    status.bringToFront();
}

GameRecord Launcher::selectedRow() const {
    const DirectoryList& list = m_catalogue.list(m_browsing.selection.directory());
    const int row = m_browsing.selection.row();
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) {
        return {};
    }
    return list.record(static_cast<std::size_t>(row));
}

std::optional<std::string> Launcher::romFolder(const std::string& romPathIndex) {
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

void Launcher::prepare() {
    callHook(m_previewHooks.SwitchToSnap);
    callHook(m_previewHooks.hideCabinet);
    m_mpBg.setFileName("");
    m_exitButtonMask = checkExitbut(m_keys.joystickActions, m_exitButtonMask);
    m_browsing.launchBusy = true;
    MainForm& main = m_main;
    main.timScr().setEnabled(false);
    main.timhigh().setEnabled(false);
    main.timhigh2().setEnabled(true);
    main.timLaunchError().setEnabled(false);
    showStatus("Loading");
    if (!m_bookKeeping.soundMuted) {
        playAndWait(m_loop, m_mpFX, m_music.skinSoundFile("com.mp3"));
    }
}

LaunchCommand Launcher::commandFor(const GameRecord& row, EmulatorConfig& config) {
    std::string& extension = m_catalogue.currentExtension;
    if (row.emulator == kCustomEmulator) {
        config = customProgram(row.romName, extension);
    } else {
        config = readEmulatorConfig(m_fs, m_appDir, row.emulator, extension);
    }
    const LaunchAdjustments adjustments{m_settings.aspectFix, m_settings.fourWayFix, m_keys.exitKey,
                                        m_exitButtonMask};
    return buildLaunchCommand(row, config, extension, romFolder(row.romPathIndex), adjustments);
}

void Launcher::getReady(const EmulatorConfig& config) {
    m_browsing.launchBusy = false;
    FileSystem& fs = m_fs;
    // The folder the last program ran in is still current, so an emulator without a folder of
    // its own runs in the AppDir rather than there.
    const std::string folder = resolvedAgainst(m_appDir, config.workingFolder);
    ignoreFailure([&] { return fs.setCurrentDirectory(folder.empty() ? m_appDir : folder); });
    showStatus("Get Ready");
    m_highlightHold.holdHighlight();
    m_main.timplayBg().setEnabled(false);
}

void Launcher::backToBrowser() {
    MainForm& main = m_main;
    main.timhigh().setEnabled(true);
    main.timhigh2().setEnabled(false);
    ui::Control& status = main.statusLabel();
    status.setText("");
    status.setVisible(false);
    main.setFocus();
    m_browsing.launchBusy = false;
    main.timScr().setEnabled(true);
    callHook(m_previewHooks.SwitchToVid);
}

void Launcher::showForAWhile(const std::string& text) {
    const ui::Control& status = m_main.statusLabel();
    m_statusBefore = {status.text(), status.visible()};
    m_failureShown = text;
    showStatus(text);
    m_main.timLaunchError().setEnabled(true);
}

void Launcher::endShownForAWhile() {
    m_main.timLaunchError().setEnabled(false);
    ui::Control& status = m_main.statusLabel();
    if (status.text() != m_failureShown) {
        return;
    }
    status.setText(m_statusBefore.text);
    status.setVisible(m_statusBefore.visible);
}

void Launcher::writeLaunchLog(const std::string& commandLine,
                              const std::optional<std::string>& failure) {
    std::string log = commandLine + "\r\n";
    if (failure) {
        log += *failure + "\r\n";
    }
    FileSystem& fs = m_fs;
    m_saveFailures.attempt(kLaunchLogNotSaved, [&](std::string* error) {
        return fs.writeFileAtomic(joinPath(m_appDir, kLaunchLog), log, error);
    });
}

std::optional<std::string> Launcher::refusalFor(const GameRecord& row) {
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
    if (!m_outsideNames.admits(OutsideName::EmulatorName, row.emulator)) {
        return kEmulatorOutsideCfgs;
    }
    return std::nullopt;
}

void Launcher::refuse(const std::string& why) {
    backToBrowser();
    std::cerr << "Arvello: " << why << "\n" << std::flush;
    showForAWhile(why);
    m_music.restartMusicAtRandom();
}

RunResult Launcher::runUntilEndedOrStopped(const std::vector<std::string>& arguments) {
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

void Launcher::runEmu() {
    prepare();
    const GameRecord row = selectedRow();
    if (const std::optional<std::string> why = refusalFor(row)) {
        refuse(*why);
        return;
    }
    EmulatorConfig config;
    const LaunchCommand command = commandFor(row, config);
    getReady(config);
    const RunResult result = runUntilEndedOrStopped(command.arguments);
    backToBrowser();
    const std::optional<std::string> failure = launchFailureText(config.programFile, result);
    writeLaunchLog(command.logLine, failure);
    if (failure) {
        showForAWhile(*failure);
    }
    m_music.restartMusicAtRandom();
    // A game ended from outside by a signal was not played to its end by the player.
    if (!failure && !result.endedBySignal() && afterGamePlayed) {
        afterGamePlayed(row, result.runTime);
    }
}

} // namespace arv::frontend
