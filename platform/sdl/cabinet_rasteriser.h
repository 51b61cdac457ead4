// A small software rasteriser for the 3D viewer: depth-tested triangles, perspective-correct
// and bilinearly filtered textures, light per vertex. It needs no graphics driver, so the
// turning cabinet looks the same on every machine, a virtual X server included.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/cabinet_model.h"

namespace arv::sdl {

// A corner already projected: pixel position, 1/w of the camera space, texture coordinates
// (v upwards, as the model files have them) and the light falling on it (1 = full colour).
struct RasterVertex {
    float x = 0;
    float y = 0;
    float invW = 0;
    float u = 0;
    float v = 0;
    float light = 1;
};

// How texture coordinates outside 0..1 are read: the model's own textures repeat, pictures
// put on the cabinet stop at their edges so no seam of the opposite edge shows.
enum class TextureWrap { Repeat, Clamp };

struct RasterPaint {
    const CabinetTexture* texture = nullptr;
    TextureWrap wrap = TextureWrap::Repeat;
    std::uint32_t colour = 0xFFFFFFFF; // ARGB; multiplies the texture
};

class CabinetRasteriser final {
public:
    CabinetRasteriser(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Empties the picture: no pixel drawn, nothing in front.
    void clear();
    // Fills the pixels whose centres the triangle covers (top-left rule, so neighbouring
    // triangles neither overlap nor leave gaps) where it is nearer than what is drawn.
    void drawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                      const RasterPaint& paint);
    // ARGB pixels, row after row; alpha 0 where nothing was drawn.
    const std::vector<std::uint32_t>& pixels() const { return m_pixels; }

private:
    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_pixels;
    std::vector<float> m_depth; // 1/w of the nearest pixel drawn; 0 for none
};

// The texture's colour at (u, v), bilinearly filtered; v = 0 is the bottom row.
std::uint32_t sampleTexture(const CabinetTexture& texture, float u, float v, TextureWrap wrap);

} // namespace arv::sdl
