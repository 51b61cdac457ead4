// Forms are drawn into a frame texture, so the frame can be read back (screenshots, screen
// copies) and stretched over a larger screen, unless the window itself can serve. On a
// turned screen every rectangle is turned as it is drawn and every picture and text line once
// as its texture is made, so a frame costs what it costs upright.
#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_picture_decoder.h"
#include "platform/sdl/turned_drawing.h"
#include "platform/sdl/window_memory.h"

namespace arv::sdl {

namespace {

// Enough for several screens of distinct text; beyond it, lines not on the last frame go.
constexpr std::size_t kMaxTextTextures = 2048;

// More characters than the widest screen shows in a line of the smallest readable letters.
constexpr std::size_t kMaxDrawnCharacters = 4096;

// Rounds to the nearest whole pixel, so a value half a pixel or more past a whole pixel moves up
// to the next one.
int toPixels(ui::Twips twips) {
    return static_cast<int>(std::lround(twips / ui::kTwipsPerPixel));
}

// Edges are rounded, not sizes, so neighbouring controls meet without gaps.
SDL_Rect pixelRect(ui::Twips left, ui::Twips top, ui::Twips width, ui::Twips height) {
    // Example in pixels: a control at 10.4 with width 10.4 gets x 10 and right edge round(20.8) =
    // 21, so width 11; a neighbour starting at 20.8 also gets x 21, so there is no gap. A negative
    // width or height comes out as 0.
    const int x = toPixels(left);
    const int y = toPixels(top);
    return {x, y, std::max(0, toPixels(left + width) - x), std::max(0, toPixels(top + height) - y)};
}

// The lowest byte is red, the next green, the third blue; any higher bits are ignored and alpha is
// always opaque, so 0x0000FF is pure red.
SDL_Color sdlColour(ui::Colour colour) {
    return {static_cast<Uint8>(colour & 0xFF), static_cast<Uint8>((colour >> 8) & 0xFF),
            static_cast<Uint8>((colour >> 16) & 0xFF), 255};
}

// A text wider than the rectangle starts left of it when right-aligned and spills over both sides
// when centred; the clip set by drawControl cuts off what falls outside.
int alignedX(ui::TextAlignment alignment, const SDL_Rect& rect, int width) {
    switch (alignment) {
    case ui::TextAlignment::Left:
        return rect.x;
    case ui::TextAlignment::Right:
        return rect.x + rect.w - width;
    case ui::TextAlignment::Centre:
        return rect.x + (rect.w - width) / 2;
    }
    // Reached only for a value that is none of the three alignments; it is drawn left-aligned.
    return rect.x;
}

} // namespace

void SdlRenderer::TextureDestroyer::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

// Whether the renderer draws into window memory is asked once, here, and is not checked again.
SdlRenderer::SdlRenderer(SdlWindow& window, SdlTextMeasurer& measurer)
    : m_window(window), m_measurer(measurer),
      m_intoWindowMemory(drawsIntoWindowMemory(window.renderer())), m_shapes(window.renderer()) {}

SdlRenderer::~SdlRenderer() = default;

// The software renderer's window is a picture in memory that keeps what was drawn into it,
// so when no stretching is needed the forms are drawn straight into it: a frame-sized texture
// fewer to make, and no copy of the whole frame at every present.
bool SdlRenderer::drawsStraightIntoWindow() const {
    SDL_Renderer* renderer = m_window.renderer();
    int width = 0;
    int height = 0;
    // Drawing straight into the window needs a software renderer whose output is exactly the frame
    // size; a larger window means stretching, so the frame texture is used.
    return m_intoWindowMemory && SDL_GetRendererOutputSize(renderer, &width, &height) == 0 &&
           width == m_window.frameWidth() && height == m_window.frameHeight();
}

bool SdlRenderer::ensureTargets() {
    const int width = m_window.frameWidth();
    const int height = m_window.frameHeight();
    const bool straight = drawsStraightIntoWindow();
    // In straight mode nothing has to exist beyond the flag; otherwise the frame texture must. A
    // switch between the two modes rebuilds the targets even when the size is unchanged.
    const bool made = straight ? m_straight : m_frame != nullptr;
    if (made && width == m_targetWidth && height == m_targetHeight) {
        return true;
    }
    SDL_Renderer* renderer = m_window.renderer();
    if (m_intoWindowMemory) {
        prefaultWindowMemory(m_window.window());
    }
    // The translucent layer has the old frame size, so it is dropped here and made again at the
    // new size on first use.
    m_layer.reset();
    m_frame.reset();
    m_straight = straight;
    // A new frame is cleared to opaque black, so a capture taken before the first present reads
    // black. With no blending, copying the frame to the window replaces its pixels.
    if (!straight) {
        m_frame.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, width, height));
        if (!m_frame) {
            return false;
        }
        SDL_SetTextureBlendMode(m_frame.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(renderer, m_frame.get());
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_SetRenderTarget(renderer, nullptr);
    }
    // The size is recorded in straight mode too, since formFrame, onScreen and the layer all take
    // their size from it.
    m_targetWidth = width;
    m_targetHeight = height;
    return true;
}

// Made at the first translucent form: most screens never show one, and a frame-sized
// texture is a good part of the first frame's cost.
SDL_Texture* SdlRenderer::translucentLayer() {
    // The layer is made at the current target size and stays until ensureTargets drops it. Blend
    // mode lets its alpha, scaled by the form's opacity, mix it into the frame.
    if (!m_layer) {
        m_layer.reset(SDL_CreateTexture(m_window.renderer(), SDL_PIXELFORMAT_ARGB8888,
                                        SDL_TEXTUREACCESS_TARGET, m_targetWidth, m_targetHeight));
        if (m_layer) {
            SDL_SetTextureBlendMode(m_layer.get(), SDL_BLENDMODE_BLEND);
        }
    }
    return m_layer.get();
}

void SdlRenderer::present(const ui::Desktop& desktop) {
    // Turning first empties the texture caches before any texture of this frame is made. The
    // window is fitted before ensureTargets because the frame size is read from the window.
    turnTo(desktop.rotation());
    m_window.fitToForms(desktop);
    if (!ensureTargets()) {
        // When no frame can be made the present is skipped entirely and the window keeps what it
        // last showed.
        return;
    }
    // The number goes up before drawing, so every text line used in this frame is stamped with it
    // and survives dropUnusedTextures below.
    ++m_frameNumber;
    SDL_Renderer* renderer = m_window.renderer();
    // In straight mode m_frame is null, so the target is the window itself.
    SDL_SetRenderTarget(renderer, m_frame.get());
    // Clips left over from the last frame's clipTo calls are cleared so the clear covers the whole
    // frame.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // Forms are drawn in z order, so a later form covers an earlier one.
    for (const ui::Form* form : desktop.zOrder()) {
        if (form->shown()) {
            drawForm(*form);
        }
    }
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    // Only the part of the frame the window shows is copied, stretched over the whole window.
    if (m_frame) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, m_frame.get(), &m_window.shownArea(), nullptr);
    }
    SDL_RenderPresent(renderer);
    m_window.updatePointer(desktop);
    // Caches are trimmed after the present, once this frame's lines have been stamped.
    dropUnusedTextures();
}

// Textures made for another turn would show sideways.
void SdlRenderer::turnTo(ui::ScreenRotation rotation) {
    // Every cached picture and text texture is destroyed on a change of turn and made again,
    // turned, on next use.
    if (rotation == m_rotation) {
        return;
    }
    m_rotation = rotation;
    m_pictures.clear();
    m_texts.clear();
}

SDL_Rect SdlRenderer::formFrame() const {
    // Size comes from turnedSize, so forms lay out in their own orientation whatever the screen's.
    const ui::PixelSize size = ui::turnedSize(m_rotation, {m_targetWidth, m_targetHeight});
    return {0, 0, size.width, size.height};
}

SDL_Rect SdlRenderer::onScreen(const SDL_Rect& rect) const {
    return toScreenRect(m_rotation, {m_targetWidth, m_targetHeight}, rect);
}

void SdlRenderer::copy(SDL_Texture* texture, const SDL_Rect& target) {
    const SDL_Rect turned = onScreen(target);
    SDL_RenderCopy(m_window.renderer(), texture, nullptr, &turned);
}

// Both paths return null on failure; the turned copy is freed once the texture has been made from
// it.
SDL_Texture* SdlRenderer::createTexture(SDL_Surface* surface) {
    SDL_Renderer* renderer = m_window.renderer();
    if (m_rotation == ui::ScreenRotation::Upright) {
        return SDL_CreateTextureFromSurface(renderer, surface);
    }
    SDL_Surface* turned = turnedSurface(surface, m_rotation);
    if (!turned) {
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, turned);
    SDL_FreeSurface(turned);
    return texture;
}

void SdlRenderer::drawForm(const ui::Form& form) {
    const SDL_Rect rect = pixelRect(form.left(), form.top(), form.width(), form.height());
    // A fully transparent form is skipped and a fully opaque one drawn straight into the frame;
    // only forms in between use the layer.
    if (form.opacity() <= 0) {
        return;
    }
    if (form.opacity() >= 255) {
        drawFormContents(form, rect);
        return;
    }
    SDL_Texture* layer = translucentLayer();
    // When no layer can be made the form is drawn as if opaque.
    if (!layer) {
        drawFormContents(form, rect);
        return;
    }
    SDL_Renderer* renderer = m_window.renderer();
    SDL_SetRenderTarget(renderer, layer);
    SDL_RenderSetClipRect(renderer, nullptr);
    // The layer is shared by every translucent form, so it is cleared to transparent before each
    // one.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    drawFormContents(form, rect);
    // m_frame is null in straight mode, which puts the target back on the window.
    SDL_SetRenderTarget(renderer, m_frame.get());
    SDL_RenderSetClipRect(renderer, nullptr);
    const SDL_Rect frame = formFrame();
    SDL_Rect visible;
    if (SDL_IntersectRect(&rect, &frame, &visible)) {
        SDL_SetTextureAlphaMod(layer, static_cast<Uint8>(form.opacity()));
        const SDL_Rect turned = onScreen(visible);
        // The layer and the frame have the same size and coordinates, so the same turned rectangle
        // is both source and destination; at opacity 128 the form shows at about half strength.
        SDL_RenderCopy(renderer, layer, &turned, &turned);
    }
}

void SdlRenderer::drawFormContents(const ui::Form& form, const SDL_Rect& formRect) {
    // Nothing of a form wholly off the frame is drawn.
    if (!clipTo(formRect)) {
        return;
    }
    fill(formRect, form.backColour());
    if (form.picture()) {
        drawPicture(form.picture(), formRect);
    }
    std::vector<const ui::Control*> controls;
    for (const auto& control : form.controls()) {
        if (control->visible()) {
            controls.push_back(control.get());
        }
    }
    // A stable sort keeps controls with equal z in the form's own order; later ones are drawn over
    // earlier ones.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const ui::Control* a, const ui::Control* b) { return a->z() < b->z(); });
    for (const ui::Control* control : controls) {
        drawControl(*control, formRect);
    }
}

void SdlRenderer::drawControl(const ui::Control& control, const SDL_Rect& formRect) {
    const ui::Form& form = control.form();
    // Control positions are relative to their form, so the form's offset is added before rounding.
    const SDL_Rect rect = pixelRect(form.left() + control.left(), form.top() + control.top(),
                                    control.width(), control.height());
    const auto& picture = control.picture();
    // Image controls are clipped only to the form, so an unstretched picture larger than the
    // control still shows past the control's edges.
    if (control.kind() == ui::ControlKind::Image) {
        if (picture && clipTo(formRect)) {
            drawPicture(picture, control.stretch()
                                     ? rect
                                     : SDL_Rect{rect.x, rect.y, picture->widthPixels(),
                                                picture->heightPixels()});
        }
        return;
    }
    // Shapes other than plain rectangles may reach beyond the control's rectangle, so their clip
    // is the figure's own box within the form.
    const bool figure =
        control.kind() == ui::ControlKind::Shape && !ShapePainter::isPlainRectangle(control);
    const SDL_Rect covered = figure ? ShapePainter::figureBox(control, rect) : rect;
    SDL_Rect within;
    if (!SDL_IntersectRect(&covered, &formRect, &within) || !clipTo(within)) {
        return;
    }
    switch (control.kind()) {
    case ui::ControlKind::Label:
    case ui::ControlKind::Button:
    case ui::ControlKind::CheckBox:
    case ui::ControlKind::TextBox:
        // A text box always gets its background; labels, buttons and check boxes only when opaque.
        if (control.opaque() || control.kind() == ui::ControlKind::TextBox) {
            fill(rect, control.backColour());
        }
        drawText(control, rect);
        drawCaret(control, rect);
        break;
    case ui::ControlKind::PictureBox:
        fill(rect, control.backColour());
        if (picture) {
            // A picture box shows its picture at its stored pixel size from the top left corner,
            // cut by the control's clip.
            drawPicture(picture, {rect.x, rect.y, picture->widthPixels(), picture->heightPixels()});
        }
        break;
    case ui::ControlKind::Shape:
        drawShape(control, rect);
        break;
    case ui::ControlKind::Video:
    case ui::ControlKind::Viewer3d:
        if (picture) {
            drawPicture(picture, rect);
        }
        break;
    case ui::ControlKind::Image:
    // List boxes draw nothing here, and Image was handled above.
    case ui::ControlKind::ListBox:
        break;
    }
}

// Without a font or with empty text nothing is drawn.
void SdlRenderer::drawText(const ui::Control& control, const SDL_Rect& rect) {
    TTF_Font* font = m_measurer.fontFor(control.font());
    if (!font || control.text().empty()) {
        return;
    }
    const int lineSkip = TTF_FontLineSkip(font);
    int y = rect.y;
    // Lines are stacked one line skip apart from the rectangle's top; lines below it are cut by
    // the clip, and a line that makes no texture still takes its place.
    for (const std::string& line : control.lines()) {
        if (const TextTexture* text = lineTexture(font, control, line, rect.w)) {
            copy(text->texture.get(),
                 {alignedX(control.alignment(), rect, text->width), y, text->width, text->height});
        }
        y += lineSkip;
    }
}

// The caret of the focused text box of the active form: a line of the text's colour and
// height, after the characters before it.
void SdlRenderer::drawCaret(const ui::Control& control, const SDL_Rect& rect) {
    const ui::Form& form = control.form();
    // Only the focused text box of the active form that takes keys gets a caret.
    if (control.kind() != ui::ControlKind::TextBox || form.activeControl() != &control ||
        !form.active() || !form.controlsTakeKeys()) {
        return;
    }
    // The caret is a byte position into the text: with text "abc" and caret 2, "ab" is measured
    // and the caret goes right after it.
    const std::string before = control.text().substr(0, static_cast<std::size_t>(control.caret()));
    const ui::TextExtent extent =
        m_measurer.measureText(control.font(), before.empty() ? " " : before);
    const int x = rect.x + (before.empty() ? 0 : toPixels(extent.width));
    // The caret is kept inside the right edge and no taller than the control.
    fill({std::min(x, rect.x + rect.w - 1), rect.y, 1, std::min(rect.h, toPixels(extent.height))},
         control.foreColour());
}

// A line wider than an unwrapped label is cut and ends in an ellipsis, so a centred line
// loses its end, not both of its sides. A line longer than any screen can show is cut first:
// shaping all of it would take longer than a frame may.
const SdlRenderer::TextTexture* SdlRenderer::lineTexture(TTF_Font* font, const ui::Control& control,
                                                         const std::string& line, int width) {
    // Empty lines get no texture and draw nothing.
    if (line.empty()) {
        return nullptr;
    }
    // Only the first kMaxDrawnCharacters bytes are converted; a 5000-byte line is cut and always
    // shown ending in the ellipsis.
    const bool cut = line.size() > kMaxDrawnCharacters;
    const std::string utf8 = latin1ToUtf8(std::string_view(line).substr(0, kMaxDrawnCharacters));
    const TextTexture* text = textTexture(font, control.foreColour(), utf8);
    // Word-wrapped controls get the line as it is even when too wide; a line that fails to render
    // falls through to the ellipsis version too.
    if (control.wordWrap() || (!cut && text && text->width <= width)) {
        return text;
    }
    // The shortened line is cached under its own text, apart from the full line.
    return textTexture(font, control.foreColour(), withEllipsis(font, utf8, width));
}

void SdlRenderer::drawPicture(const std::shared_ptr<const ui::Picture>& picture,
                              const SDL_Rect& target) {
    // The whole texture is scaled into the target rectangle.
    if (SDL_Texture* texture = pictureTexture(picture)) {
        copy(texture, target);
    }
}

void SdlRenderer::drawShape(const ui::Control& control, const SDL_Rect& rect) {
    if (!ShapePainter::isPlainRectangle(control)) {
        // ShapePainter turns its own figures, so it gets the turn and the frame size.
        m_shapes.draw(control, rect, m_rotation, {m_targetWidth, m_targetHeight});
        return;
    }
    if (control.filled() || control.opaque()) {
        fill(rect, control.backColour());
    }
    // The border is no thicker than the rectangle: a 10 x 4 rectangle with border 6 gets border 4,
    // so the top and bottom strips each cover all of it.
    const int border = std::min({control.borderWidth(), rect.w, rect.h});
    if (border <= 0) {
        return;
    }
    // Four strips overlap at the corners; with one colour the overlap does not show.
    fill({rect.x, rect.y, rect.w, border}, control.borderColour());
    fill({rect.x, rect.y + rect.h - border, rect.w, border}, control.borderColour());
    fill({rect.x, rect.y, border, rect.h}, control.borderColour());
    fill({rect.x + rect.w - border, rect.y, border, rect.h}, control.borderColour());
}

void SdlRenderer::fill(const SDL_Rect& rect, ui::Colour colour) {
    SDL_Renderer* renderer = m_window.renderer();
    const SDL_Color c = sdlColour(colour);
    // No blending, so the colour replaces what is there; in the translucent layer this writes
    // opaque pixels that the layer's opacity later scales.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    const SDL_Rect turned = onScreen(rect);
    SDL_RenderFillRect(renderer, &turned);
}

bool SdlRenderer::clipTo(const SDL_Rect& rect) {
    const SDL_Rect frame = formFrame();
    SDL_Rect visible;
    if (!SDL_IntersectRect(&rect, &frame, &visible)) {
        return false;
    }
    // The clip is set in screen coordinates and stays until the next clipTo or a reset in present
    // or drawForm.
    const SDL_Rect turned = onScreen(visible);
    SDL_RenderSetClipRect(m_window.renderer(), &turned);
    return true;
}

// Keyed by address; a cached texture is used only while its picture is alive, so a new
// picture at a freed picture's address never shows the old pixels.
SDL_Texture* SdlRenderer::pictureTexture(const std::shared_ptr<const ui::Picture>& picture) {
    const auto found = m_pictures.find(picture.get());
    if (found != m_pictures.end() && !found->second.picture.expired()) {
        return found->second.texture.get();
    }
    // A picture not made by SdlPictureDecoder has no surface here and is not drawn.
    const auto* sdlPicture = dynamic_cast<const SdlPicture*>(picture.get());
    if (!sdlPicture) {
        return nullptr;
    }
    Texture texture(createTexture(sdlPicture->surface()));
    if (!texture) {
        return nullptr;
    }
    // Linear filtering smooths pictures drawn larger or smaller than their texture.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_Texture* raw = texture.get();
    // Assignment replaces any stale entry at the same address and destroys its texture.
    m_pictures[picture.get()] = PictureTexture{picture, std::move(texture)};
    return raw;
}

// A text that cannot be made into a texture is remembered as such, so it is not shaped again
// at every frame.
const SdlRenderer::TextTexture* SdlRenderer::textTexture(TTF_Font* font, ui::Colour colour,
                                                         const std::string& text) {
    TextKey key{font, colour, text};
    auto found = m_texts.find(key);
    if (found == m_texts.end()) {
        // A failed render is stored too, as an entry with no texture.
        found = m_texts.emplace(std::move(key), renderText(font, colour, text)).first;
    }
    // Hits and misses alike are stamped with this frame, which is what dropUnusedTextures keeps.
    found->second.lastUsed = m_frameNumber;
    return found->second.texture ? &found->second : nullptr;
}

SdlRenderer::TextTexture SdlRenderer::renderText(TTF_Font* font, ui::Colour colour,
                                                 const std::string& text) {
    // Blended rendering gives smoothed edges with an alpha channel.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), sdlColour(colour));
    if (!surface) {
        return {};
    }
    // The size is kept even when no texture could be made; textTexture then returns null.
    TextTexture made{Texture(createTexture(surface)), surface->w, surface->h, m_frameNumber};
    SDL_FreeSurface(surface);
    return made;
}

void SdlRenderer::dropUnusedTextures() {
    // Picture textures go as soon as their picture is gone.
    std::erase_if(m_pictures, [](const auto& entry) { return entry.second.picture.expired(); });
    // Text lines are dropped only above the limit, and then all not used in this frame go at once:
    // with 2049 entries of which 300 were used, 300 remain. A frame using more than the limit
    // keeps them all.
    if (m_texts.size() > kMaxTextTextures) {
        std::erase_if(m_texts,
                      [this](const auto& entry) { return entry.second.lastUsed != m_frameNumber; });
    }
}

std::shared_ptr<const ui::Picture> SdlRenderer::captureFrame(std::string* error) {
    std::shared_ptr<const ui::Picture> screen = captureScreen(error);
    if (!screen || m_rotation == ui::ScreenRotation::Upright) {
        return screen;
    }
    // captureScreen always makes an SdlPicture, so this cast holds.
    const auto& picture = static_cast<const SdlPicture&>(*screen);
    // Turning by the reverse of the screen's turn gives the frame as the forms drew it.
    SDL_Surface* upright = turnedSurface(picture.surface(), reverseOf(m_rotation));
    if (!upright) {
        if (error) {
            *error = std::string("cannot turn the frame back: ") + SDL_GetError();
        }
        return nullptr;
    }
    return std::make_shared<SdlPicture>(upright);
}

std::shared_ptr<const ui::Picture> SdlRenderer::captureScreen(std::string* error) {
    const auto fail = [error](const char* what) -> std::shared_ptr<const ui::Picture> {
        if (error) {
            *error = std::string(what) + ": " + SDL_GetError();
        }
        return nullptr;
    };
    // Targets are made here so a capture before the first present still reads a black frame.
    if (!ensureTargets()) {
        return fail("cannot make the frame");
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, m_targetWidth, m_targetHeight, 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        return fail("cannot copy the frame");
    }
    SDL_Renderer* renderer = m_window.renderer();
    // In straight mode m_frame is null, so the window itself is read; the target is reset
    // afterwards for the next present.
    SDL_SetRenderTarget(renderer, m_frame.get());
    const int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                          surface->pixels, surface->pitch);
    SDL_SetRenderTarget(renderer, nullptr);
    if (read != 0) {
        SDL_FreeSurface(surface);
        return fail("cannot read the frame");
    }
    // The surface has the same pixel format as decoded pictures, so the renderer can draw it like
    // any other picture.
    return std::make_shared<SdlPicture>(surface);
}

} // namespace arv::sdl
