// The start-up's end of the intro: the start-up driver waits for the intro, then lifts the
// blanker off the browser; timLock does the same when it runs out.
#pragma once

#include "platform/media/media_player.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "platform/ui/timer.h"

namespace arv::frontend {

class BlankerForm;

class StartupCover final {
public:
    struct Collaborators {
        BlankerForm& blanker;
        ui::EventLoop& loop;
        ui::Form& main;
        ui::Timer& timLock;
        media::MediaPlayer& mpIntro;
    };

    explicit StartupCover(const Collaborators& with);

    // Waits for the intro and its start to end, then hides the blanker.
    void liftAfterIntro();

private:
    void waitForIntro();

    BlankerForm& m_blanker;
    ui::EventLoop& m_loop;
    ui::Form& m_main;
    ui::Timer& m_timLock;
    media::MediaPlayer& m_mpIntro;
};

} // namespace arv::frontend
