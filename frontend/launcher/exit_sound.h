// The exit action's sound: the music silenced, then end.mp3 played to its end unless muted.
#pragma once

#include "frontend/browser/browser_hooks.h"
#include "platform/media/media_player.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "platform/ui/timer.h"

namespace arv::frontend {

class Music;
struct BookKeeping;

// Holds references only, so every collaborator must outlive it.
class ExitSound final {
public:
    struct Collaborators {
        BookKeeping& bookKeeping;
        ui::EventLoop& loop;
        // Disabled while end.mp3 plays after an exit by key.
        ui::Form& main;
        // Disabled before end.mp3 plays after an exit not made by key.
        ui::Timer& timplayBg;
        media::MediaPlayer& mpBg;
        media::MediaPlayer& mpFX;
        Music& music;
    };

    explicit ExitSound(const Collaborators& with);

    // Clears mpBg's file, then plays unless muted. When end.mp3 plays, it returns only after the
    // player reports Stopped.
    void play(ExitSource source);

private:
    void playExitSound(ExitSource source);

    BookKeeping& m_bookKeeping;
    ui::EventLoop& m_loop;
    ui::Form& m_main;
    ui::Timer& m_timplayBg;
    media::MediaPlayer& m_mpBg;
    media::MediaPlayer& m_mpFX;
    Music& m_music;
};

} // namespace arv::frontend
