// The dressed cabinet in its box: the model with the game's marquee and screen pictures,
// turned about its vertical axis, lit by one light from the upper left, over the backdrop.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/sdl/cabinet_model.h"
#include "platform/sdl/cabinet_rasteriser.h"

namespace arv::sdl {

// The pictures a "show" command puts on the model; any may be missing.
struct CabinetDressing {
    std::shared_ptr<const CabinetTexture> marquee;
    std::shared_ptr<const CabinetTexture> screen;
    std::shared_ptr<const CabinetTexture> backdrop; // stretched over the whole box
};

class CabinetScene final {
public:
    // The model is framed once for the box, so it neither grows nor shrinks as it turns.
    CabinetScene(std::shared_ptr<const CabinetModel> model, int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Draws the model turned by `angleDegrees` (seen from above, anticlockwise) into `out`,
    // width × height ARGB pixels, each edge pixel the average of four samples.
    void draw(double angleDegrees, const CabinetDressing& dressing, std::uint32_t* out);

private:
    struct Framing {
        float centre[3]{};
        float distance = 1;
        float focal = 1;
        float offsetX = 0;
        float offsetY = 0;
    };
    Framing frame() const;
    void drawMesh(const CabinetMesh& mesh, double angleDegrees, const CabinetDressing& dressing);
    void compose(const CabinetTexture* backdrop, std::uint32_t* out) const;

    std::shared_ptr<const CabinetModel> m_model;
    int m_width;
    int m_height;
    Framing m_framing;
    CabinetRasteriser m_raster;
    std::vector<RasterVertex> m_projected;
};

} // namespace arv::sdl
