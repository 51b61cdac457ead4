// The demo's cabinet model: a low-poly upright arcade cabinet of our own, built from its side
// profile, with named meshes for the marquee, the screen, the side panels and the control
// panel, as docs/cabinet-models.md describes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "demo/glb_writer.h"

namespace arv::demo {

// The file name of the cabinet in dswmedia/models, which 3dPlugin.ini gives every game.
inline constexpr std::string_view kCabinetModel = "upright.glb";

// Metres, y up, the front facing +z, the pivot on the floor under the middle of the cabinet.
std::vector<GlbMesh> uprightCabinet();

// Writes the cabinet as binary glTF; false when it cannot be written.
bool writeUprightCabinet(const std::string& path);

} // namespace arv::demo
