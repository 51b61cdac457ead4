// The launch in its order: silence and "Loading", the launch sound, the command line, "Get
// Ready", the blocking run, then the browser back, the launch log and the music.
#include "frontend/launcher/run_emu.h"

#include <optional>
#include <string>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/highlight_hold.h"
#include "frontend/launcher/emulator_config.h"
#include "frontend/launcher/launch_command.h"
#include "frontend/launcher/screen_hand_over.h"
#include "frontend/media/music.h"
#include "frontend/media/sound_effects.h"
#include "frontend/startup/front_end.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

constexpr const char* kLaunchLog = "arv_log.txt";

GameRecord selectedRow(const FrontEnd& frontEnd) {
    const DirectoryList& list = frontEnd.catalogue.list(frontEnd.currentDirectory);
    const int row = frontEnd.main.control("List1").listIndex();
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) {
        return {};
    }
    return list.record(static_cast<std::size_t>(row));
}

// The row's ROM folder as a host path; nullopt when its index names none.
std::optional<std::string> romFolder(FrontEnd& frontEnd, const std::string& romPathIndex) {
    const std::vector<std::string>& romPaths = frontEnd.catalogue.romPaths;
    if (!isNumber(romPathIndex)) {
        return std::nullopt;
    }
    const long long index = parseWholeNumber(romPathIndex);
    if (index < 0 || static_cast<std::size_t>(index) >= romPaths.size()) {
        return std::nullopt;
    }
    return frontEnd.services.fs.resolve(romPaths[static_cast<std::size_t>(index)]);
}

void showStatus(FrontEnd& frontEnd, const char* text) {
    ui::Control& status = frontEnd.main.control("lblStatus");
    status.setText(text);
    status.setVisible(true);
    status.bringToFront();
}

void prepare(FrontEnd& frontEnd) {
    callHook(frontEnd.browserHooks.KillExtras);
    frontEnd.services.mpBg.setFileName("");
    frontEnd.exitButtonMask = checkExitbut(frontEnd.keys.joystickActions, frontEnd.exitButtonMask);
    frontEnd.launchBusy = true;
    MainForm& main = frontEnd.main;
    main.timer("timScr").setEnabled(false);
    main.timer("timhigh").setEnabled(false);
    main.timer("timhigh2").setEnabled(true);
    showStatus(frontEnd, "Loading");
    if (!frontEnd.bookKeeping.soundMuted) {
        playAndWait(frontEnd.services.loop, frontEnd.services.mpFX,
                    skinSoundFile(frontEnd, "com.mp3"));
    }
}

std::string commandLineFor(FrontEnd& frontEnd, const GameRecord& row, EmulatorConfig& config) {
    std::string& extension = frontEnd.catalogue.currentExtension;
    if (row.emulator == kCustomEmulator) {
        config = customProgram(row.romName, extension);
    } else {
        config = readEmulatorConfig(frontEnd.services.fs, frontEnd.AppDir, row.emulator, extension);
    }
    const LaunchAdjustments adjustments{frontEnd.settings.aspectFix, frontEnd.settings.fourWayFix,
                                        frontEnd.keys.exitKey, frontEnd.exitButtonMask};
    return buildCommandLine(row, config, extension, romFolder(frontEnd, row.romPathIndex),
                            adjustments);
}

void getReady(FrontEnd& frontEnd, const EmulatorConfig& config) {
    frontEnd.launchBusy = false;
    FileSystem& fs = frontEnd.services.fs;
    if (!config.workingFolder.empty()) {
        ignoreFailure([&] { return fs.setCurrentDirectory(config.workingFolder); });
    }
    showStatus(frontEnd, "Get Ready");
    holdHighlight(frontEnd);
    frontEnd.main.timer("timplayBg").setEnabled(false);
}

void backToBrowser(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    main.timer("timhigh").setEnabled(true);
    main.timer("timhigh2").setEnabled(false);
    ui::Control& status = main.control("lblStatus");
    status.setText("");
    status.setVisible(false);
    main.setFocus();
    frontEnd.launchBusy = false;
    main.timer("timScr").setEnabled(true);
    // FIXME: the previews are released here once they exist.
}

// Written after the emulator has ended, so the log holds the line of the last game played.
void writeLaunchLog(FrontEnd& frontEnd, const std::string& commandLine) {
    FileSystem& fs = frontEnd.services.fs;
    ignoreFailure([&] {
        return fs.writeFileAtomic(joinPath(frontEnd.AppDir, kLaunchLog), commandLine + "\r\n");
    });
}

} // namespace

void runEmu(FrontEnd& frontEnd) {
    prepare(frontEnd);
    const GameRecord row = selectedRow(frontEnd);
    EmulatorConfig config;
    const std::string commandLine = commandLineFor(frontEnd, row, config);
    getReady(frontEnd, config);
    // A program that cannot be started ends the wait at once; the launch goes on regardless.
    ignoreFailure([&] { return runHandingOverScreen(frontEnd, commandLine); });
    backToBrowser(frontEnd);
    writeLaunchLog(frontEnd, commandLine);
    restartMusicAtRandom(frontEnd);
}

} // namespace arv::frontend
