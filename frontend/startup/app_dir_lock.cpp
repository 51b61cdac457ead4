/*
 * Takes the AppDir's lock file; when another instance holds it, tells the player in a message box
 * and reports that start-up must stop.
 */
#include "frontend/startup/app_dir_lock.h"

namespace arv::frontend {

namespace {

constexpr const char* kLockFileName = ".arvello-lock";

} // namespace

bool lockAppDir(FolderLock& lock, const std::string& appDir, ui::Desktop& desktop) {
    // Any outcome but TakenByAnother lets start-up go on.
    if (lock.lock(appDir, kLockFileName) != FolderLockOutcome::TakenByAnother) {
        return true;
    }
    desktop.messageBox("Another Arvello is already running on " + appDir +
                       "; only one can use a folder at a time.");
    return false;
}

} // namespace arv::frontend
