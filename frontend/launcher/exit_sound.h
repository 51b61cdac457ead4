// The exit action's sound: the music silenced, then end.mp3 played to its end unless muted.
#pragma once

#include "frontend/browser/browser_hooks.h"
#include "platform/media/media_player.h"
#include "platform/ui/event_loop.h"

namespace arv::frontend {

class MainForm;
class Music;
struct BookKeeping;

class ExitSound final {
public:
    struct Collaborators {
        BookKeeping& bookKeeping;
        ui::EventLoop& loop;
        MainForm& main;
        media::MediaPlayer& mpBg;
        media::MediaPlayer& mpFX;
        Music& music;
    };

    explicit ExitSound(const Collaborators& with);

    void play(ExitSource source);

private:
    void playExitSound(ExitSource source);

    BookKeeping& m_bookKeeping;
    ui::EventLoop& m_loop;
    MainForm& m_main;
    media::MediaPlayer& m_mpBg;
    media::MediaPlayer& m_mpFX;
    Music& m_music;
};

} // namespace arv::frontend
