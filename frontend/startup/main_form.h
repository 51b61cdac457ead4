// Form `Main`: the browser. It holds the start-up driver and the timers every browsing
// subsystem runs on.
#pragma once

#include <optional>

#include "platform/ui/form.h"

namespace arv::frontend {

class FrontEnd;

// The design canvas every position of the browser and of the skins refers to.
inline constexpr ui::Twips kDesignWidth = 7680;
inline constexpr ui::Twips kDesignHeight = 5760;

class MainForm final : public ui::Form {
public:
    explicit MainForm(FrontEnd& frontEnd);

private:
    void addTimers();
    void addInputTimers();
    void addDesignControls();
    ui::Control& addHidden(const char* name, ui::ControlKind kind,
                           std::optional<int> index = std::nullopt);
    void addArrows();
    void addZoomClicks();
    void loadForm();
    void resized();

    FrontEnd& m_frontEnd;
};

} // namespace arv::frontend
