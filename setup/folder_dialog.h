// The folder-selection dialog `frmBrowse`: the sub-folders of one folder, a page at a time,
// the selected folder's path in the status line, OK and Cancel. Keys: Up, Down, Page Up, Page
// Down, Home and End move the selection, Right opens the selected folder, Left (or Backspace)
// goes up to its parent, Enter answers OK and Escape Cancel. A click selects a folder, a
// double click opens it.
#pragma once

#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/ui/event_loop.h"

namespace arv::setup {

// Opens the dialog, modal, on `startFolder` and returns the folder picked, or nullopt on
// Cancel.
std::optional<std::string> browseForFolder(ui::EventLoop& loop, FileSystem& fs,
                                           const std::string& title,
                                           const std::string& startFolder);

} // namespace arv::setup
