// The exit action's sound.
#include "frontend/launcher/exit_sound.h"

#include "frontend/media/music.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

ExitSound::ExitSound(const Collaborators& with)
    : m_bookKeeping(with.bookKeeping), m_loop(with.loop), m_main(with.main),
      m_timplayBg(with.timplayBg), m_mpBg(with.mpBg), m_mpFX(with.mpFX), m_music(with.music) {}

// end.mp3 is set from the skin first and the player's name read back. An empty name returns here,
// with nothing disabled and nothing awaited.
void ExitSound::playExitSound(ExitSource source) {
    media::MediaPlayer& mpFX = m_mpFX;
    mpFX.setFileName(m_music.skinSoundFile("end.mp3"));
    const std::string& file = mpFX.fileName();
    if (file.empty()) {
        return;
    }
    // An exit by key disables the main form during the sound. Any other exit skips playing when
    // end.mp3 resolved to the background music file itself, and otherwise stops the background
    // timer first.
    if (source == ExitSource::Key) {
        m_main.setEnabled(false);
    } else {
        if (file == m_music.skinSoundFile("background.m3u") ||
            file == m_music.skinSoundFile("background.mp3")) {
            return;
        }
        m_timplayBg.setEnabled(false);
    }
    mpFX.play();
    // The player reports the sound's end as an event; the program ends only after it.
    m_loop.waitFor([&mpFX] { return mpFX.playState() == media::PlayState::Stopped; });
}

void ExitSound::play(ExitSource source) {
    // Done whether or not sound is muted, so the music is silenced in both cases.
    m_mpBg.setFileName("");
    if (!m_bookKeeping.soundMuted) {
        playExitSound(source);
    }
}

} // namespace arv::frontend
