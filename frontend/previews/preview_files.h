// The files a preview plays or dresses the cabinet with, found by existence tests only.
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"

namespace arv::frontend {

// The video preview of a game in `videoFolder`: "romName.rm", else "cloneOf.rm"; failing
// both, the game's and then the parent's video in the containers cabinet owners keep their
// video snaps in. The file name found, or "".
std::string findPreviewVideo(FileSystem& fs, const std::string& videoFolder,
                             std::string_view romName, std::string_view cloneOf);

// The cabinet model of a game in `modelFolder`: "romName.w3d", else "cloneOf.w3d"; "" for
// none.
std::string findOwnCabinet(FileSystem& fs, const std::string& modelFolder, std::string_view romName,
                           std::string_view cloneOf);

// A picture handed to the 3D viewer: its file name and folder, both "" when the name is
// empty or the file does not exist.
struct CabinetPicture {
    std::string fileName;
    std::string folder;
};
CabinetPicture existingPicture(FileSystem& fs, const std::string& folder,
                               const std::string& fileName);

} // namespace arv::frontend
