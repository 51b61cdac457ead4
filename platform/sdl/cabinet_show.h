// The fields of the 3D viewer's "show" command: which model to dress with which pictures, and
// the size of the box it is drawn in.
#pragma once

#include <optional>
#include <string>

namespace arv::sdl {

// Paths as the command gives them, each folder joined with its file; "" where the command
// names no file.
struct CabinetShow {
    std::string model;
    std::string marquee;
    std::string screenshot;
    std::string video;
    std::string backdrop;
    int width = 0; // pixels; 0 when the command gives no number
    int height = 0;
};

// The thirteen fields of "show|model|model folder|marquee|marquee folder|screenshot|screenshot
// folder|video|video folder|backdrop|backdrop folder|width|height"; nullopt for any other
// command or a "show" without a model.
std::optional<CabinetShow> parseShowCommand(const std::string& command);

} // namespace arv::sdl
