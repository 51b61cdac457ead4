// Start-up from the list cache: every cached directory read, the first one shown, and the
// position of the last run restored.
#pragma once

namespace arv::frontend {

class FrontEnd;

// Reads the cache files from directory 0 on while they exist; when directory 0 has games,
// reads dirs.ini and shows directory 0. False when the program is ending because dirs.ini
// is missing or damaged.
bool loadCachedLists(FrontEnd& frontEnd);

// Shows the saved directory with the saved row highlighted, when directory 0 was shown and
// the saved directory exists and has that row; otherwise changes nothing.
void restoreLastPosition(FrontEnd& frontEnd);

} // namespace arv::frontend
