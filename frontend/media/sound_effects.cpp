// Action sounds on the effects player, with the rule that the start and command sounds are
// heard to their end.
#include "frontend/media/sound_effects.h"

#include "frontend/media/music.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

bool isPlaying(const media::MediaPlayer& player, const std::string& path) {
    return player.fileName() == path && player.playState() != media::PlayState::Stopped;
}

} // namespace

SoundEffects::SoundEffects(const Collaborators& with)
    : m_bookKeeping(with.bookKeeping), m_mpFX(with.mpFX), m_music(with.music) {}

void SoundEffects::PlayCom() {
    media::MediaPlayer& mpFX = m_mpFX;
    if (isPlaying(mpFX, m_music.skinSoundFile("start.mp3")) || m_bookKeeping.soundMuted) {
        return;
    }
    const std::string com = m_music.skinSoundFile("com.mp3");
    if (mpFX.fileName() != com) {
        mpFX.setFileName(com);
        if (mpFX.fileName().empty()) {
            return;
        }
    }
    mpFX.play();
}

void SoundEffects::PlayPop() {
    media::MediaPlayer& mpFX = m_mpFX;
    if (isPlaying(mpFX, m_music.skinSoundFile("start.mp3")) ||
        isPlaying(mpFX, m_music.skinSoundFile("com.mp3")) || m_bookKeeping.soundMuted) {
        return;
    }
    const std::string pop = m_music.skinSoundFile("pop.mp3");
    if (mpFX.fileName() != pop) {
        mpFX.setFileName(pop);
        if (mpFX.fileName().empty()) {
            return;
        }
    } else {
        mpFX.setCurrentPosition(0);
    }
    mpFX.play();
}

void playAndWait(ui::EventLoop& loop, media::MediaPlayer& player, const std::string& path) {
    player.setFileName(path);
    player.play();
    if (player.fileName().empty()) {
        return;
    }
    // What follows the sound (a game's start, the exit) must not cut it short.
    loop.waitFor([&player] { return player.playState() == media::PlayState::Stopped; });
}

} // namespace arv::frontend
