// Form `blanker`: the start-up form, black and full-screen, with the intro's picture and the
// timers that start the intro and hand over to the browser. BlankerIntro gives it its work.
#pragma once

#include "platform/media/media_player.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace arv::frontend {

class BlankerForm final : public ui::Form {
public:
    struct Collaborators {
        ui::Desktop& desktop;
        media::MediaPlayer& mpIntro;
    };

    explicit BlankerForm(const Collaborators& with);

    // The intro's start, and the hand-over to the browser two seconds after it is armed.
    ui::Timer& timresize() const { return m_timresize; }
    ui::Timer& timjoy() const { return m_timjoy; }
    ui::Timer& timexit() const { return m_timexit; }
    // The control the intro is shown in.
    ui::Control& mpIntro() const { return m_mpIntro; }

private:
    ui::Timer& m_timresize;
    ui::Timer& m_timjoy;
    ui::Timer& m_timexit;
    ui::Control& m_mpIntro;
};

} // namespace arv::frontend
