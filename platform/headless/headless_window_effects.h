// The window effects without a screen: the screen is taken to be the shown forms' back
// colours and pictures, so results are the same on every run, and each call is recorded.
#pragma once

#include <string>
#include <vector>

#include "common/recent_lines.h"
#include "platform/ui/desktop.h"
#include "platform/ui/window_effects.h"

namespace arv::headless {

// Records "tintBackdrop FORM COLOUR" and "captureRegion FORM LEFT TOP WIDTH HEIGHT".
class HeadlessWindowEffects final : public ui::WindowEffects {
public:
    explicit HeadlessWindowEffects(const ui::Desktop& desktop) : m_desktop(desktop) {}

    bool tintBackdrop(ui::Form& form, ui::Colour tint) override;
    bool captureRegion(const ui::Form& form, ui::CaptureSource source, const ui::PixelBox& box,
                       const std::string& hostPath, std::string* error = nullptr) override;

    const std::vector<std::string>& calls() const { return m_calls.lines(); }

private:
    const ui::Desktop& m_desktop;
    RecentLines m_calls;
};

} // namespace arv::headless
