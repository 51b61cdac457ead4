// Action sounds on the effects player, with the rule that the start and command sounds are
// heard to their end.
#include "frontend/media/sound_effects.h"

#include "frontend/media/music.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

bool isPlaying(const media::MediaPlayer& player, const std::string& path) {
    return player.fileName() == path && player.playState() != media::PlayState::Stopped;
}

} // namespace

void PlayCom(FrontEnd& frontEnd) {
    media::MediaPlayer& mpFX = frontEnd.services.mpFX;
    if (isPlaying(mpFX, skinSoundFile(frontEnd, "start.mp3")) || frontEnd.bookKeeping.soundMuted) {
        return;
    }
    const std::string com = skinSoundFile(frontEnd, "com.mp3");
    if (mpFX.fileName() != com) {
        mpFX.setFileName(com);
        if (mpFX.fileName().empty()) {
            return;
        }
    }
    mpFX.play();
}

void PlayPop(FrontEnd& frontEnd) {
    media::MediaPlayer& mpFX = frontEnd.services.mpFX;
    if (isPlaying(mpFX, skinSoundFile(frontEnd, "start.mp3")) ||
        isPlaying(mpFX, skinSoundFile(frontEnd, "com.mp3")) || frontEnd.bookKeeping.soundMuted) {
        return;
    }
    const std::string pop = skinSoundFile(frontEnd, "pop.mp3");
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
    loop.waitFor([&player] { return player.playState() == media::PlayState::Stopped; });
}

} // namespace arv::frontend
