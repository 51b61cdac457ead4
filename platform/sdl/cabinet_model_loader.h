// Reads a cabinet model file with Assimp, by its content whatever its extension, into the
// meshes the 3D viewer draws. Safe to call from any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdl/cabinet_model.h"

namespace arv::sdl {

// A model with more triangles would take seconds to draw on each frame.
inline constexpr std::size_t kMaxCabinetTriangles = 1'000'000;
// Larger files are refused unread.
inline constexpr std::uintmax_t kMaxCabinetFileBytes = 256u * 1024u * 1024u;

// Which part of a cabinet a mesh is, from its node, mesh or material name (any letter case):
// "marquee", "screen", "side" or "control" in the name; anything else is the body.
CabinetSurface surfaceNamed(const std::string& name);

// The model in `hostPath`, by content: binary glTF, glTF (its buffers inside its folder) or OBJ
// (named surfaces, no material library).
// Node transforms are applied; textures embedded in the file or beside it are decoded.
// nullopt and `error` when the file cannot be read, holds no triangles or too many.
std::optional<CabinetModel> loadCabinetModel(const std::string& hostPath, std::string* error);

// The model whose file holds `bytes`; `hostPath` names it in messages and its folder is where
// textures beside it are found.
std::optional<CabinetModel> readCabinetModel(std::string_view bytes, const std::string& hostPath,
                                             std::string* error);

} // namespace arv::sdl
