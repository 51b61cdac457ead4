// The window effects on the real backend: copies of the composited frame, so what lies under
// a form is exactly what the player sees there.
#include "platform/sdl/sdl_window_effects.h"

#include <memory>

#include "platform/sdl/sdl_picture_decoder.h"

namespace arv::sdl {

Surface SdlWindowEffects::frameNow(std::string* error) {
    m_renderer.present(m_desktop);
    const std::shared_ptr<const ui::Picture> frame = m_renderer.captureFrame(error);
    const auto* picture = dynamic_cast<const SdlPicture*>(frame.get());
    if (!picture) {
        return nullptr;
    }
    return Surface(SDL_DuplicateSurface(picture->surface()));
}

// The form is drawn fully transparent for one frame instead of being hidden, so hiding it
// cannot move the focus away from it.
bool SdlWindowEffects::tintBackdrop(ui::Form& form, ui::Colour tint) {
    const int opacity = form.opacity();
    form.setOpacity(0);
    const Surface screen = frameNow(nullptr);
    form.setOpacity(opacity);
    if (!screen) {
        return false;
    }
    const ui::PixelBox box = formPixels(form);
    Surface copy = makeSurface(box.width, box.height, 0);
    if (!copy) {
        return false;
    }
    SDL_Rect source{box.left, box.top, box.width, box.height};
    SDL_Rect target{0, 0, box.width, box.height};
    SDL_SetSurfaceBlendMode(screen.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(screen.get(), &source, copy.get(), &target);
    maskPixels(copy.get(), tint);
    form.setPicture(std::make_shared<SdlPicture>(copy.release()), "");
    return true;
}

bool SdlWindowEffects::captureRegion(const ui::Form& form, ui::CaptureSource source,
                                     const ui::PixelBox& box, const std::string& hostPath,
                                     std::string* error) {
    Surface screen;
    if (source == ui::CaptureSource::Screen) {
        screen = frameNow(error);
    } else {
        screen = makeSurface(m_desktop.screenWidthPixels(), m_desktop.screenHeightPixels(), 0);
        if (screen) {
            paintFormDrawing(screen.get(), form, 0, 0);
        }
    }
    if (!screen) {
        return false;
    }
    const Surface copy = copyBackdropRegion(screen.get(), box);
    return copy && saveBitmap(copy.get(), hostPath, error);
}

} // namespace arv::sdl
