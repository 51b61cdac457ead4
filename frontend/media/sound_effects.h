// The effects player's sounds: the command and pop sounds of the player's actions, and the
// sounds the front end waits for (the launch and exit sounds).
#pragma once

#include <string>

#include "platform/media/media_player.h"
#include "platform/ui/event_loop.h"

namespace arv::frontend {

class FrontEnd;

// The command sound; never cuts off the start sound.
void PlayCom(FrontEnd& frontEnd);
// The sound of one step; never cuts off the start or the command sound.
void PlayPop(FrontEnd& frontEnd);

// Opens and plays `path`, then lets other events run until it has stopped. Returns at once
// when the file does not open.
void playAndWait(ui::EventLoop& loop, media::MediaPlayer& player, const std::string& path);

} // namespace arv::frontend
