// Background music from the skin folder: the start timer `timplayBg`, `LoadPlaylist`, the
// order of pieces, and the next and previous piece keys.
#pragma once

#include <string>

#include "frontend/media/music_state.h"
#include "platform/file_system.h"
#include "platform/media/media_player.h"
#include "platform/ui/timer.h"

namespace arv::frontend {

struct BookKeeping;
struct Settings;

class Music final {
public:
    struct Collaborators {
        BookKeeping& bookKeeping;
        FileSystem& fs;
        ui::Timer& timplayBg;
        media::MediaPlayer& mpBg;
        media::MediaPlayer& mpFX;
        Settings& settings;
    };

    explicit Music(const Collaborators& with);
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    // The playlist and the piece playing.
    MusicState state;

    // The music start (`timplayBg` tick): background.mp3, then the playlist entry in its place
    // when the skin has background.m3u. Disables the timer.
    void startMusic();
    // Reads background.m3u into the music state and picks a random entry to start at.
    void LoadPlaylist();
    // The music player's state change: at the end of a piece the next one starts, after the
    // last file the first one again, then on from the start of the list.
    void musicStateChanged(media::PlayState newState);
    // The effects player's state change: the music begins when the start sound has ended.
    void effectsStateChanged(media::PlayState newState);
    // The next and previous piece keys; nothing while muted or at either end of the list.
    void nextPiece();
    void previousPiece();
    // After a game: a random piece, started by the music start timer. Nothing while muted.
    void restartMusicAtRandom();
    // ThemesDir + CurrentSkin + name.
    std::string skinSoundFile(const std::string& name) const;

private:
    // Sets the music player to entry trackIndex and plays; an entry that is not there is skipped.
    void playEntry();
    // Entries without a folder of their own are read from the skin folder, beside the playlist.
    std::string entryPath(const std::string& entry) const;

    BookKeeping& m_bookKeeping;
    FileSystem& m_fs;
    ui::Timer& m_timplayBg;
    media::MediaPlayer& m_mpBg;
    media::MediaPlayer& m_mpFX;
    Settings& m_settings;
};

} // namespace arv::frontend
