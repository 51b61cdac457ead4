// A cabinet model as the 3D viewer draws it: triangle meshes in model space, each knowing
// which part of the cabinet it is, so the game's artwork can be put on the right surfaces.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace arv::sdl {

// ARGB8888 pixels, row after row.
struct CabinetTexture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// What a mesh shows: the marquee and the screen take the game's pictures; the rest keep the
// model's own colours and textures (side art is painted into the model).
enum class CabinetSurface { Body, Marquee, Screen, Side, ControlPanel };

struct CabinetVertex {
    std::array<float, 3> position{};
    std::array<float, 3> normal{};
    std::array<float, 2> uv{};
};

struct CabinetMesh {
    std::string name;
    CabinetSurface surface = CabinetSurface::Body;
    std::vector<CabinetVertex> vertices;
    std::vector<std::uint32_t> indices;            // three per triangle
    std::uint32_t colour = 0xFFB0B0B0;             // ARGB, the material's base colour
    std::shared_ptr<const CabinetTexture> texture; // the model's own, or null
};

struct CabinetModel {
    std::vector<CabinetMesh> meshes;
    std::array<float, 3> boundsMin{};
    std::array<float, 3> boundsMax{};

    std::size_t triangleCount() const {
        std::size_t count = 0;
        for (const CabinetMesh& mesh : meshes) {
            count += mesh.indices.size() / 3;
        }
        return count;
    }
};

} // namespace arv::sdl
