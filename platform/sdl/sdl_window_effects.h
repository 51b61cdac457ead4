// The window effects on the real backend: copies of the composited frame, so what lies under
// a form is exactly what the player sees there.
#pragma once

#include <string>

#include "platform/sdl/form_pixels.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/ui/desktop.h"
#include "platform/ui/window_effects.h"

namespace arv::sdl {

class SdlWindowEffects final : public ui::WindowEffects {
public:
    SdlWindowEffects(ui::Desktop& desktop, SdlRenderer& renderer)
        : m_desktop(desktop), m_renderer(renderer) {}

    bool tintBackdrop(ui::Form& form, ui::Colour tint) override;
    bool captureRegion(const ui::Form& form, ui::CaptureSource source, const ui::PixelBox& box,
                       const std::string& hostPath, std::string* error = nullptr) override;

private:
    // Draws the desktop now and copies the frame.
    Surface frameNow(std::string* error);

    ui::Desktop& m_desktop;
    SdlRenderer& m_renderer;
};

} // namespace arv::sdl
