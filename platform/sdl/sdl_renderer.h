// Composites every shown form, back to front, into one frame and puts it in the window.
// Textures of pictures and of rendered text lines are cached so a frame is cheap.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/sdl/sdl_text_measurer.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/shape_painter.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/screen_rotation.h"

namespace arv::sdl {

class SdlRenderer final : public ui::Renderer {
public:
    SdlRenderer(SdlWindow& window, SdlTextMeasurer& measurer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void present(const ui::Desktop& desktop) override;

    // The last composited frame (black before the first), upright as the forms drew it, as
    // the program's screen copies read it.
    std::shared_ptr<const ui::Picture> captureFrame(std::string* error = nullptr);
    // The same frame as the physical screen shows it, turned on a turned screen.
    std::shared_ptr<const ui::Picture> captureScreen(std::string* error = nullptr);

private:
    struct TextureDestroyer {
        void operator()(SDL_Texture* texture) const;
    };
    using Texture = std::unique_ptr<SDL_Texture, TextureDestroyer>;
    struct PictureTexture {
        std::weak_ptr<const ui::Picture> picture;
        Texture texture;
    };
    struct TextKey {
        TTF_Font* font;
        ui::Colour colour;
        std::string text;
        auto operator<=>(const TextKey&) const = default;
    };
    struct TextTexture {
        Texture texture; // none when the text could not be drawn
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0;
    };

    bool drawsStraightIntoWindow() const;
    bool ensureTargets();
    // The frame-sized scratch texture for translucent forms; nullptr when it cannot be made.
    SDL_Texture* translucentLayer();
    void turnTo(ui::ScreenRotation rotation);
    // The forms' picture, turned size on a turned screen.
    SDL_Rect formFrame() const;
    // A rectangle of the forms' picture where the screen shows it.
    SDL_Rect onScreen(const SDL_Rect& rect) const;
    void copy(SDL_Texture* texture, const SDL_Rect& target);
    // A texture of the surface turned as the screen is.
    SDL_Texture* createTexture(SDL_Surface* surface);
    void drawForm(const ui::Form& form);
    void drawFormContents(const ui::Form& form, const SDL_Rect& formRect);
    void drawControl(const ui::Control& control, const SDL_Rect& formRect);
    void drawText(const ui::Control& control, const SDL_Rect& rect);
    void drawCaret(const ui::Control& control, const SDL_Rect& rect);
    const TextTexture* lineTexture(TTF_Font* font, const ui::Control& control,
                                   const std::string& line, int width);
    void drawPicture(const std::shared_ptr<const ui::Picture>& picture, const SDL_Rect& target);
    void drawShape(const ui::Control& control, const SDL_Rect& rect);
    void fill(const SDL_Rect& rect, ui::Colour colour);
    // Limits drawing to the rectangle; false when nothing of it is on the frame.
    bool clipTo(const SDL_Rect& rect);
    SDL_Texture* pictureTexture(const std::shared_ptr<const ui::Picture>& picture);
    // The cached texture of a text line; nullptr when it cannot be made.
    const TextTexture* textTexture(TTF_Font* font, ui::Colour colour, const std::string& text);
    // A new texture of a text line, without one when it cannot be made.
    TextTexture renderText(TTF_Font* font, ui::Colour colour, const std::string& text);
    void dropUnusedTextures();

    SdlWindow& m_window;
    SdlTextMeasurer& m_measurer;
    // The frame the forms are drawn into; none while they are drawn straight into the window.
    Texture m_frame;
    bool m_straight = false;
    // SDL's software renderer, whose window is a picture in this program's memory.
    const bool m_intoWindowMemory;
    // A scratch layer for a translucent form, blended into the frame at the form's opacity;
    // made when first needed.
    Texture m_layer;
    int m_targetWidth = 0;
    int m_targetHeight = 0;
    ui::ScreenRotation m_rotation = ui::ScreenRotation::Upright;
    std::unordered_map<const ui::Picture*, PictureTexture> m_pictures;
    std::map<TextKey, TextTexture> m_texts;
    std::uint64_t m_frameNumber = 0;
    ShapePainter m_shapes;
};

} // namespace arv::sdl
