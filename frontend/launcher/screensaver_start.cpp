// The idle screensaver: the countdown of seconds without input, and the run of the
// screensaver program with the browser blocked meanwhile.
#include "frontend/launcher/screensaver_start.h"

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "frontend/launcher/screen_hand_over.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

constexpr double kNever = -1;

} // namespace

ScreensaverStart::ScreensaverStart(const Collaborators& with)
    : m_appDir(with.appDir), m_bookKeeping(with.bookKeeping), m_browsing(with.browsing),
      m_fs(with.fs), m_main(with.main), m_previewHooks(with.previewHooks),
      m_screenHandOver(with.screenHandOver) {
    m_main.timScr().onTick = [this] { idleTick(); };
}

void ScreensaverStart::idleTick() {
    BookKeeping& bookKeeping = m_bookKeeping;
    if (bookKeeping.idleCountdown == kNever) {
        return;
    }
    bookKeeping.idleCountdown -= 1;
    if (bookKeeping.idleCountdown > 0) {
        return;
    }
    m_main.timScr().setEnabled(false);
    RunScr();
}

void ScreensaverStart::RunScr() {
    MainForm& main = m_main;
    main.timkeepfocus().setEnabled(false);
    callHook(m_previewHooks.SwitchToSnap);
    m_browsing.launchBusy = true;
    main.timScr().setEnabled(false);
    FileSystem& fs = m_fs;
    ignoreFailure([&] { return fs.setCurrentDirectory(m_appDir); });
    // One argument each, so a folder with blanks in its name still names one program.
    if (!m_screenHandOver.runHandingOverScreen({joinPath(m_appDir, "default.scr"), "/s"}).started) {
        return;
    }
    m_bookKeeping.idleCountdown = m_bookKeeping.idleDelay;
    m_browsing.launchBusy = false;
    main.timScr().setEnabled(true);
    callHook(m_previewHooks.SwitchToVid);
}

} // namespace arv::frontend
