// The book-keeping after a launch.
#include "frontend/launcher/after_launch.h"

#include <iostream>

#include "common/paths.h"
#include "frontend/launcher/launch_failure.h"
#include "frontend/launcher/launch_status.h"
#include "frontend/media/music.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/save_failures.h"

namespace arv::frontend {

namespace {

// Written in AppDir with an atomic write that replaces the whole file, so it holds one launch
// only.
constexpr const char* kLaunchLog = "arv_log.txt";

} // namespace

AfterLaunch::AfterLaunch(const Collaborators& with)
    : m_appDir(with.appDir), m_browsing(with.browsing), m_fs(with.fs),
      m_launchStatus(with.launchStatus), m_main(with.main), m_music(with.music),
      m_previewHooks(with.previewHooks), m_saveFailures(with.saveFailures) {}

// Both refused and ran call this first. It clears the status label before their failure text is
// shown for a while, so that text is not wiped at once.
void AfterLaunch::backToBrowser() {
    MainForm& main = m_main;
    main.timhigh().setEnabled(true);
    main.timhigh2().setEnabled(false);
    m_launchStatus.clear();
    main.setFocus();
    m_browsing.launchBusy = false;
    main.timScr().setEnabled(true);
    callHook(m_previewHooks.SwitchToVid);
}

void AfterLaunch::writeLaunchLog(const std::string& commandLine,
                                 const std::optional<std::string>& failure) {
    // For example, line "mame pacman" with failure "X" gives "mame pacman\r\nX\r\n"; without a
    // failure only the first line is written.
    std::string log = commandLine + "\r\n";
    if (failure) {
        log += *failure + "\r\n";
    }
    FileSystem& fs = m_fs;
    // A failed write is recorded under kLaunchLogNotSaved rather than stopping the book-keeping.
    // SaveFailures then makes the exit sequence end with the error status.
    m_saveFailures.attempt(kLaunchLogNotSaved, [&](std::string* error) {
        return fs.writeFileAtomic(joinPath(m_appDir, kLaunchLog), log, error);
    });
}

void AfterLaunch::refused(const std::string& why) {
    backToBrowser();
    // Also written to standard error, since the status label shows it only for a while.
    std::cerr << "Arvello: " << why << "\n" << std::flush;
    m_launchStatus.showForAWhile(why);
    m_music.restartMusicAtRandom();
}

bool AfterLaunch::ran(const GameRun::Ran& ran) {
    backToBrowser();
    const std::optional<std::string> failure = launchFailureText(ran.programFile, ran.result);
    writeLaunchLog(ran.logLine, failure);
    // Without a failure the label stays as backToBrowser cleared it.
    if (failure) {
        m_launchStatus.showForAWhile(*failure);
    }
    m_music.restartMusicAtRandom();
    // A game ended from outside by a signal was not played to its end by the player.
    return !failure && !ran.result.endedBySignal();
}

} // namespace arv::frontend
