// Text measurement with SDL2_ttf, font names resolved through fontconfig. Needs no window,
// so the headless backend measures exactly as the real one draws.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <SDL_ttf.h>

#include "platform/ui/graphics.h"

namespace arv::sdl {

// Programs keep text in 8-bit Latin-1; SDL2_ttf wants UTF-8.
std::string latin1ToUtf8(std::string_view text);

// The longest start of the UTF-8 `line` that, followed by "…", is at most `width` pixels wide in
// `font`, with that ellipsis; blanks before it are dropped.
std::string withEllipsis(TTF_Font* font, std::string_view line, int width);

// Point sizes become whole pixel sizes at 15 twips, i.e. 96 dots, to the inch.
int pixelSizeForPoints(double points);

class SdlTextMeasurer final : public ui::TextMeasurer {
public:
    SdlTextMeasurer();
    ~SdlTextMeasurer() override;
    SdlTextMeasurer(const SdlTextMeasurer&) = delete;
    SdlTextMeasurer& operator=(const SdlTextMeasurer&) = delete;

    ui::TextExtent measureText(const ui::FontSpec& font, std::string_view text) override;

    // The open face for `font`, nullptr when no face at all can be opened. Lines of text are
    // TTF_FontLineSkip apart, in measuring and drawing alike.
    TTF_Font* fontFor(const ui::FontSpec& font);

private:
    struct Face {
        std::string file;
        bool syntheticBold = false;
    };
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };

    const Face& resolve(const std::string& name, bool bold);
    TTF_Font* open(const Face& face, int pixelSize);

    bool m_ttfReady = false;
    std::map<std::pair<std::string, bool>, Face> m_faces;
    std::map<std::tuple<std::string, int, bool>, std::unique_ptr<TTF_Font, FontCloser>> m_fonts;
};

} // namespace arv::sdl
