// The start-up's end of the intro: the start-up driver waits for the intro, then lifts the
// blanker off the browser; timLock does the same when it runs out.
#pragma once

#include "platform/media/media_player.h"
#include "platform/ui/event_loop.h"

namespace arv::frontend {

class BlankerForm;
class MainForm;

class StartupCover final {
public:
    struct Collaborators {
        BlankerForm& blanker;
        ui::EventLoop& loop;
        MainForm& main;
        media::MediaPlayer& mpIntro;
    };

    explicit StartupCover(const Collaborators& with);

    // Waits for the intro and its start to end, then hides the blanker.
    void liftAfterIntro();

private:
    void waitForIntro();

    BlankerForm& m_blanker;
    ui::EventLoop& m_loop;
    MainForm& m_main;
    media::MediaPlayer& m_mpIntro;
};

} // namespace arv::frontend
