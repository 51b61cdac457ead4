// The sound keys of the browser while the shift key is held: volume up and down and sound on
// and off, each shown in the status label.
#pragma once

#include "frontend/media/music.h"
#include "platform/media/media_player.h"

namespace arv::frontend {

class MainForm;
struct BookKeeping;

class SoundKeys final {
public:
    struct Collaborators {
        BookKeeping& bookKeeping;
        MainForm& main;
        media::MediaPlayer& mpBg;
        media::MediaPlayer& mpFX;
        Music& music;
    };

    explicit SoundKeys(const Collaborators& with);

    // Volume steps of 100 between -3000 and 0; the first press of a holding starts from the
    // effects player's volume, later presses from the number shown. Music plays 200 below.
    void UpVolume();
    void DownVolume();
    // Mutes or unmutes all sound, shows "Sound ON" or "Sound OFF" for a moment.
    void toggleSound();

    // The details the private steps share.
    enum class Direction { Up, Down };

private:
    void silence();
    void changeVolume(Direction direction);

    BookKeeping& m_bookKeeping;
    MainForm& m_main;
    media::MediaPlayer& m_mpBg;
    media::MediaPlayer& m_mpFX;
    Music& m_music;
};

} // namespace arv::frontend
