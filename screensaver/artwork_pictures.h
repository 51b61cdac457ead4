// The pictures the screensaver shows: every picture in the snap, flyer, marquee and cabinet
// folders of the artwork folders that the front end's dirs.ini names.
#pragma once

#include <string>
#include <vector>

#include "platform/file_system.h"

namespace arv::screensaver {

// The artwork folders of dirs.ini's section "Dirs": the primary folder, then the additional
// ones ("Primary Artwork Dir" and "Additional AW Dirs", split at ";"), each taken relative to
// the folder of dirs.ini. Blank entries name no folder and are left out.
std::vector<std::string> artworkFolders(FileSystem& fs, const std::string& dirsIni);

// Full paths of the pictures in each folder's "snap\", "flyers\", "marquees\" and
// "cabinets\", folder by folder, in the order the listing gives; a folder that cannot be
// listed adds nothing.
std::vector<std::string> artworkPictures(FileSystem& fs, const std::vector<std::string>& folders);

} // namespace arv::screensaver
