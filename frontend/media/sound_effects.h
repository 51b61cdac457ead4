// The effects player's sounds: the command and pop sounds of the player's actions, and the
// sounds the front end waits for (the launch and exit sounds).
#pragma once

#include <string>

#include "platform/media/media_player.h"
#include "platform/ui/event_loop.h"

namespace arv::frontend {

class Music;
struct BookKeeping;

// Opens and plays `path`, then lets other events run until it has stopped. Returns at once
// when the file does not open.
void playAndWait(ui::EventLoop& loop, media::MediaPlayer& player, const std::string& path);

class SoundEffects final {
public:
    struct Collaborators {
        BookKeeping& bookKeeping;
        media::MediaPlayer& mpFX;
        Music& music;
    };

    explicit SoundEffects(const Collaborators& with);

    // The command sound; never cuts off the start sound.
    void PlayCom();
    // The sound of one step; never cuts off the start or the command sound.
    void PlayPop();

private:
    BookKeeping& m_bookKeeping;
    media::MediaPlayer& m_mpFX;
    Music& m_music;
};

} // namespace arv::frontend
