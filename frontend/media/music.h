// Background music from the skin folder: the start timer `timplayBg`, `LoadPlaylist`, the
// order of pieces, and the next and previous piece keys.
#pragma once

#include <string>

#include "frontend/media/music_state.h"
#include "platform/media/media_player.h"

namespace arv::frontend {

class FrontEnd;

// The music start (`timplayBg` tick): background.mp3, then the playlist entry in its place
// when the skin has background.m3u. Disables the timer.
void startMusic(FrontEnd& frontEnd);

// Reads background.m3u into the music state and picks a random entry to start at.
void LoadPlaylist(FrontEnd& frontEnd);

// The music player's state change: at the end of a piece the next one starts, after the
// last file the first one again, then on from the start of the list.
void musicStateChanged(FrontEnd& frontEnd, media::PlayState newState);

// The effects player's state change: the music begins when the start sound has ended.
void effectsStateChanged(FrontEnd& frontEnd, media::PlayState newState);

// The next and previous piece keys; nothing while muted or at either end of the list.
void nextPiece(FrontEnd& frontEnd);
void previousPiece(FrontEnd& frontEnd);

// After a game: a random piece, started by the music start timer. Nothing while muted.
void restartMusicAtRandom(FrontEnd& frontEnd);

// ThemesDir + CurrentSkin + name.
std::string skinSoundFile(const FrontEnd& frontEnd, const std::string& name);

} // namespace arv::frontend
