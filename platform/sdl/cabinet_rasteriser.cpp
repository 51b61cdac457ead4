// Depth-tested, textured triangles in software.
#include "platform/sdl/cabinet_rasteriser.h"

#include <algorithm>
#include <cmath>

namespace arv::sdl {

namespace {

// Returns twice the signed area of triangle a, b, p, which is zero when p lies on the line a→b.
// drawTriangle uses it once for the winding and area, and per pixel as unnormalised barycentric
// weights. Example: a=(0,0), b=(4,0), p=(1,2) gives 4·2 − 0·1 = 8.
float edge(float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

// A pixel on an edge belongs to the triangle only on its top or left edges, so two triangles
// sharing an edge draw each pixel of it once.
bool isTopLeft(float ax, float ay, float bx, float by) {
    // With the winding drawTriangle enforces, a horizontal edge running right (dy == 0, dx > 0) is
    // a top edge, and an edge with dy < 0 is a left edge.
    const float dx = bx - ax;
    const float dy = by - ay;
    return (dy == 0 && dx > 0) || dy < 0;
}

// A pixel centre is inside when strictly inside the edge, or exactly on it when the triangle owns
// that edge.
bool covers(float weight, bool ownsEdge) {
    return weight > 0 || (weight == 0 && ownsEdge);
}

// Repeat keeps only the fractional part, so 1.25 becomes 0.25 and -0.25 becomes 0.75. Clamp pins
// the value to 0..1.
float wrapped(float coordinate, TextureWrap wrap) {
    if (wrap == TextureWrap::Clamp) {
        return std::clamp(coordinate, 0.0f, 1.0f);
    }
    return coordinate - std::floor(coordinate);
}

// Blends two ARGB pixels channel by channel, with `weight` (0..256) being b's share. Red and blue
// are mixed together in the 0x00FF00FF lanes, and alpha and green after shifting down. No lane
// product exceeds 255·256, so lanes never spill into each other. Example: channels 0 and 255 at
// weight 128 give (255·128) >> 8 = 127.
std::uint32_t lerpColour(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    const std::uint32_t inverse = 256 - weight;
    const std::uint32_t redBlue = (((a & 0x00FF00FF) * inverse + (b & 0x00FF00FF) * weight) >> 8);
    const std::uint32_t alphaGreen =
        ((((a >> 8) & 0x00FF00FF) * inverse + ((b >> 8) & 0x00FF00FF) * weight) >> 8);
    return (redBlue & 0x00FF00FF) | ((alphaGreen & 0x00FF00FF) << 8);
}

std::uint32_t shade(std::uint32_t texel, std::uint32_t colour, float light) {
    const auto channel = [&](int shift) {
        const float value = static_cast<float>((texel >> shift) & 0xFF) *
                            static_cast<float>((colour >> shift) & 0xFF) * light / 255.0f;
        return static_cast<std::uint32_t>(std::min(255.0f, value + 0.5f)) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

} // namespace

// Texel centres sit at half-integers, hence the −0.5. v is flipped because pixel row 0 is the top.
// Example: width 4, u = 0.5 gives x = 1.5, left = 1, across = 128, an even blend of columns 1 and
// 2. Needs width and height above zero.
std::uint32_t sampleTexture(const CabinetTexture& texture, float u, float v, TextureWrap wrap) {
    const float x = wrapped(u, wrap) * static_cast<float>(texture.width) - 0.5f;
    const float y = (1.0f - wrapped(v, wrap)) * static_cast<float>(texture.height) - 0.5f;
    const float left = std::floor(x);
    const float top = std::floor(y);
    const auto fractionWeight = [](float fraction) {
        return static_cast<std::uint32_t>(fraction * 256.0f);
    };
    const std::uint32_t across = fractionWeight(x - left);
    const std::uint32_t down = fractionWeight(y - top);
    // Repeat wraps neighbours with a double modulo so negatives wrap too: −1 with width 4 gives 3.
    // Clamp repeats the edge texel instead.
    const auto column = [&](int at) {
        return wrap == TextureWrap::Clamp ? std::clamp(at, 0, texture.width - 1)
                                          : (at % texture.width + texture.width) % texture.width;
    };
    const auto row = [&](int at) {
        return wrap == TextureWrap::Clamp ? std::clamp(at, 0, texture.height - 1)
                                          : (at % texture.height + texture.height) % texture.height;
    };
    const int x0 = column(static_cast<int>(left));
    const int x1 = column(static_cast<int>(left) + 1);
    const int y0 = row(static_cast<int>(top));
    const int y1 = row(static_cast<int>(top) + 1);
    const auto at = [&](int cx, int cy) {
        return texture.pixels[static_cast<std::size_t>(cy) * texture.width + cx];
    };
    return lerpColour(lerpColour(at(x0, y0), at(x1, y0), across),
                      lerpColour(at(x0, y1), at(x1, y1), across), down);
}

// The depth buffer has one entry per pixel. Both buffers start zero-filled, the same as after
// clear().
CabinetRasteriser::CabinetRasteriser(int width, int height)
    : m_width(width), m_height(height),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
      m_depth(m_pixels.size()) {}

void CabinetRasteriser::clear() {
    std::fill(m_pixels.begin(), m_pixels.end(), 0u);
    // Any visible pixel has 1/w > 0, so a depth of 0 loses to the first triangle drawn there.
    std::fill(m_depth.begin(), m_depth.end(), 0.0f);
}

void CabinetRasteriser::drawTriangle(const RasterVertex& a, const RasterVertex& b0,
                                     const RasterVertex& c0, const RasterPaint& paint) {
    // Scene vertices at or behind the camera get invW 0, so any triangle touching one is skipped
    // whole, not clipped.
    if (a.invW <= 0 || b0.invW <= 0 || c0.invW <= 0) {
        return;
    }
    // Counter-clockwise on the screen (y down), whichever way the model wound it.
    const bool flip = edge(a.x, a.y, b0.x, b0.y, c0.x, c0.y) < 0;
    // Swapping b and c makes the area positive, so the edge weights below are all positive inside.
    const RasterVertex& b = flip ? c0 : b0;
    const RasterVertex& c = flip ? b0 : c0;
    const float area = edge(a.x, a.y, b.x, b.y, c.x, c.y);
    // Degenerate triangles are dropped here, which also keeps the later divisions by area safe.
    if (area <= 0) {
        return;
    }
    // The bounding box is clipped to the raster, so the index below stays in range.
    const int minX = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int maxX = std::min(m_width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int minY = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int maxY = std::min(m_height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    // Each ownership flag belongs to the edge opposite its vertex, matching the weight of the same
    // letter.
    const bool ownA = isTopLeft(b.x, b.y, c.x, c.y);
    const bool ownB = isTopLeft(c.x, c.y, a.x, a.y);
    const bool ownC = isTopLeft(a.x, a.y, b.x, b.y);
    // Attributes divided by w interpolate linearly on the screen.
    const float uA = a.u * a.invW, uB = b.u * b.invW, uC = c.u * c.invW;
    const float vA = a.v * a.invW, vB = b.v * b.invW, vC = c.v * c.invW;
    const float lA = a.light * a.invW, lB = b.light * b.invW, lC = c.light * c.invW;
    for (int y = minY; y <= maxY; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = minX; x <= maxX; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            // The three weights sum to area, so dividing by area gives barycentric coordinates.
            const float wA = edge(b.x, b.y, c.x, c.y, px, py);
            const float wB = edge(c.x, c.y, a.x, a.y, px, py);
            const float wC = edge(a.x, a.y, b.x, b.y, px, py);
            if (!covers(wA, ownA) || !covers(wB, ownB) || !covers(wC, ownC)) {
                continue;
            }
            const float invW = (wA * a.invW + wB * b.invW + wC * c.invW) / area;
            const std::size_t index = static_cast<std::size_t>(y) * m_width + x;
            // Larger 1/w is nearer. On a tie the pixel already drawn stays.
            if (invW <= m_depth[index]) {
                continue;
            }
            // invW·area equals Σ wᵢ·invWᵢ, so multiplying the Σ wᵢ·attrᵢ·invWᵢ sums by w yields
            // perspective-correct attributes.
            const float w = 1.0f / (invW * area);
            const float light = (wA * lA + wB * lB + wC * lC) * w;
            // Untextured paint uses white, so paint.colour passes through unchanged.
            std::uint32_t texel = 0xFFFFFFFF;
            if (paint.texture) {
                texel = sampleTexture(*paint.texture, (wA * uA + wB * uB + wC * uC) * w,
                                      (wA * vA + wB * vB + wC * vC) * w, paint.wrap);
            }
            m_depth[index] = invW;
            m_pixels[index] = shade(texel, paint.colour, light);
        }
    }
}

} // namespace arv::sdl
