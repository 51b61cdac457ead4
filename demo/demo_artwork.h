// The demo's pictures: five artwork kinds for each game and program, the skin's placeholders
// and background, and the directory logos, all drawn with the subject's title.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "demo/demo_catalogue.h"
#include "demo/demo_layout.h"

namespace arv::sdl {
class SdlTextMeasurer;
}

namespace arv::demo {

struct ArtworkSubject {
    std::string_view name; // file name without extension
    std::string_view title;
    std::string_view year;
    std::string_view maker;
    std::uint32_t colour;
    Scene scene;
};

// Writes root/snap, titles, marquees, flyers and cabinets/<name>.png; false when one failed.
bool drawArtwork(sdl::SdlTextMeasurer& fonts, const std::string& root,
                 const ArtworkSubject& subject);
// The title screen alone, at `path`, for slide shows.
bool drawTitleScreen(sdl::SdlTextMeasurer& fonts, const std::string& path,
                     const ArtworkSubject& subject);
// The five placeholders, the thumbnail placeholder as NotFound.png and background.jpg.
bool drawSkinPictures(sdl::SdlTextMeasurer& fonts, const std::string& skinFolder);
// The skin's background.jpg with a panel behind each of its boxes.
bool drawBackground(sdl::SdlTextMeasurer& fonts, const std::string& skinFolder,
                    const SkinDesign& design);
bool drawLogo(sdl::SdlTextMeasurer& fonts, const std::string& path, std::string_view caption,
              std::uint32_t colour);

} // namespace arv::demo
