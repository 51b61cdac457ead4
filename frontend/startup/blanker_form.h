// Form `blanker`: the start-up form. It hides the taskbar, switches the display mode, covers
// the screen in black and plays the intro before the browser takes over.
#pragma once

#include "platform/media/media_player.h"
#include "platform/ui/form.h"

namespace arv::frontend {

class FrontEnd;

class BlankerForm final : public ui::Form {
public:
    explicit BlankerForm(FrontEnd& frontEnd);

private:
    void loadForm();
    void switchDisplayMode();
    void activateForm();
    void startIntro();
    void introStateChanged(media::PlayState oldState);
    void handOver();
    void pollJoystick();
    void showBrowserBehind();

    FrontEnd& m_frontEnd;
    ui::Timer& m_timresize;
    ui::Timer& m_timjoy;
    ui::Timer& m_timexit;
};

} // namespace arv::frontend
