// Writes triangle meshes as a binary glTF file: one node and one material per mesh, positions,
// normals, texture coordinates and indices, the material's base colour. Enough for cabinet
// models of our own and for test models.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace arv::demo {

struct GlbVertex {
    std::array<float, 3> position{};
    std::array<float, 3> normal{};
    std::array<float, 2> uv{}; // v = 0 at the top of a picture, as glTF has it
};

struct GlbMesh {
    std::string name;                        // also the node's and the material's name
    std::array<float, 4> colour{1, 1, 1, 1}; // linear RGBA
    std::vector<GlbVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// The file's bytes.
std::string glbBytes(const std::vector<GlbMesh>& meshes);
// False when the file cannot be written.
bool writeGlb(const std::string& path, const std::vector<GlbMesh>& meshes);

} // namespace arv::demo
