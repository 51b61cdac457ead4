// The idle screensaver: the countdown of seconds without input, and the run of the
// screensaver program with the browser blocked meanwhile.
#include "frontend/launcher/screensaver_start.h"

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "frontend/browser/browser_hooks.h"
#include "frontend/launcher/screen_hand_over.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

constexpr double kNever = -1;

} // namespace

void idleTick(FrontEnd& frontEnd) {
    BookKeeping& bookKeeping = frontEnd.bookKeeping;
    if (bookKeeping.idleCountdown == kNever) {
        return;
    }
    bookKeeping.idleCountdown -= 1;
    if (bookKeeping.idleCountdown > 0) {
        return;
    }
    frontEnd.main.timer("timScr").setEnabled(false);
    RunScr(frontEnd);
}

void RunScr(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    main.timer("timkeepfocus").setEnabled(false);
    callHook(frontEnd.browserHooks.KillExtras);
    frontEnd.launchBusy = true;
    main.timer("timScr").setEnabled(false);
    FileSystem& fs = frontEnd.services.fs;
    ignoreFailure([&] { return fs.setCurrentDirectory(frontEnd.AppDir); });
    // Quoted, so a folder with blanks in its name still names one program.
    const std::string commandLine = "\"" + joinPath(frontEnd.AppDir, "default.scr") + "\" /s";
    if (!runHandingOverScreen(frontEnd, commandLine)) {
        return;
    }
    frontEnd.bookKeeping.idleCountdown = frontEnd.bookKeeping.idleDelay;
    frontEnd.launchBusy = false;
    main.timer("timScr").setEnabled(true);
    // FIXME: the video preview restarts here once it exists.
}

} // namespace arv::frontend
