// The "show" command that dresses and shows a cabinet model in the 3D viewer.
#pragma once

#include <string>

#include "frontend/previews/preview_files.h"

namespace arv::frontend {

struct ShowCommand {
    std::string model;
    std::string modelFolder;
    CabinetPicture marquee;
    CabinetPicture screenshot;
    CabinetPicture video;
    std::string backdrop;
    std::string backdropFolder;
    int widthPixels = 0;
    int heightPixels = 0;
};

// The thirteen fields joined by "|", "show" first.
std::string showCommandText(const ShowCommand& command);

} // namespace arv::frontend
