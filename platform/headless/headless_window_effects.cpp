// The window effects without a screen: the screen is taken to be the shown forms' back
// colours and pictures, so results are the same on every run, and each call is recorded.
#include "platform/headless/headless_window_effects.h"

#include <memory>

#include "platform/sdl/form_pixels.h"
#include "platform/sdl/sdl_picture_decoder.h"

namespace arv::headless {

namespace {

// The shown forms behind `until` (all of them when it is null), back to front, painted into
// a surface whose corner is the screen pixel (originX, originY).
sdl::Surface paintScreen(const ui::Desktop& desktop, const ui::Form* until, int originX,
                         int originY, int width, int height) {
    sdl::Surface screen = sdl::makeSurface(width, height, 0);
    if (!screen) {
        return screen;
    }
    for (const ui::Form* form : desktop.zOrder()) {
        if (form == until) {
            break;
        }
        if (form->shown() && form->opacity() > 0) {
            sdl::paintFormDrawing(screen.get(), *form, originX, originY);
        }
    }
    return screen;
}

} // namespace

bool HeadlessWindowEffects::tintBackdrop(ui::Form& form, ui::Colour tint) {
    m_calls.add("tintBackdrop " + form.name() + " " + std::to_string(tint));
    const ui::PixelBox box = sdl::formPixels(form);
    sdl::Surface copy = paintScreen(m_desktop, &form, box.left, box.top, box.width, box.height);
    if (!copy) {
        return false;
    }
    sdl::maskPixels(copy.get(), tint);
    form.setPicture(std::make_shared<sdl::SdlPicture>(copy.release()), "");
    return true;
}

bool HeadlessWindowEffects::captureRegion(const ui::Form& form, ui::CaptureSource source,
                                          const ui::PixelBox& box, const std::string& hostPath,
                                          std::string* error) {
    m_calls.add("captureRegion " + form.name() + " " + std::to_string(box.left) + " " +
                std::to_string(box.top) + " " + std::to_string(box.width) + " " +
                std::to_string(box.height));
    const int width = m_desktop.screenWidthPixels();
    const int height = m_desktop.screenHeightPixels();
    sdl::Surface screen;
    if (source == ui::CaptureSource::Screen) {
        screen = paintScreen(m_desktop, nullptr, 0, 0, width, height);
    } else {
        screen = sdl::makeSurface(width, height, 0);
        if (screen) {
            sdl::paintFormDrawing(screen.get(), form, 0, 0);
        }
    }
    if (!screen) {
        return false;
    }
    const sdl::Surface copy = sdl::copyBackdropRegion(screen.get(), box);
    return copy && sdl::saveBitmap(copy.get(), hostPath, error);
}

} // namespace arv::headless
