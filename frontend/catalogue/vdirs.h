// The two readers of dirs.ini: the rescan's, which builds and caches every directory, and
// start-up's, which takes only what the browser shows.
#pragma once

namespace arv::frontend {

class FrontEnd;

inline constexpr const char* kDirsMissingMessage =
    "Dirs.ini Not Found Please Replace and try again";

// Reads every definition and builds, caches and counts the directories. Without a usable
// dirs.ini it tells the user, runs the exit sequence and answers false.
bool OpenVdirs(FrontEnd& frontEnd);
// Reads the folders and each directory's logo, caption and clone rule; builds nothing.
// Fails as OpenVdirs does.
bool OpenVdirsInitial(FrontEnd& frontEnd);

} // namespace arv::frontend
