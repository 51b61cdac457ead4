// One front end per AppDir: two would each write the settings and the history from what they
// hold in memory, and the later writer would drop what the other recorded.
#pragma once

#include <string>

#include "platform/folder_lock.h"
#include "platform/ui/desktop.h"

namespace arv::frontend {

// True when this front end may go on; false when another one runs on the AppDir, which the
// player has then been told, on the screen and on standard error.
bool lockAppDir(FolderLock& lock, const std::string& appDir, ui::Desktop& desktop);

} // namespace arv::frontend
