// The music player's pieces: where they come from, which one is next, and when the music
// starts at all.
#include "frontend/media/music.h"

#include <random>

#include "common/paths.h"
#include "frontend/media/playlist.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

constexpr const char* kSingleFile = "background.mp3";
constexpr const char* kPlaylistFile = "background.m3u";
constexpr const char* kStartSound = "start.mp3";

int randomTrack(int trackCount) {
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    return static_cast<int>(fraction(engine) * trackCount);
}

bool isAbsolute(std::string_view path) {
    return (!path.empty() && isPathSeparator(path.front())) || (path.size() > 1 && path[1] == ':');
}

// Entries without a folder of their own are read from the skin folder, beside the playlist.
std::string entryPath(const FrontEnd& frontEnd, const std::string& entry) {
    if (entry.empty() || isAbsolute(entry)) {
        return entry;
    }
    return skinSoundFile(frontEnd, entry);
}

// Sets the music player to entry trackIndex and plays; an entry that is not there is skipped.
void playEntry(FrontEnd& frontEnd) {
    const MusicState& music = frontEnd.music;
    const auto entry = playlistEntry(music.playlist, music.trackIndex);
    if (!entry) {
        return;
    }
    media::MediaPlayer& mpBg = frontEnd.services.mpBg;
    mpBg.setFileName(entryPath(frontEnd, *entry));
    mpBg.play();
}

} // namespace

std::string skinSoundFile(const FrontEnd& frontEnd, const std::string& name) {
    return frontEnd.settings.ThemesDir + frontEnd.bookKeeping.CurrentSkin + name;
}

void startMusic(FrontEnd& frontEnd) {
    FileSystem& fs = frontEnd.services.fs;
    media::MediaPlayer& mpBg = frontEnd.services.mpBg;
    const std::string single = skinSoundFile(frontEnd, kSingleFile);
    if (fs.fileExists(single)) {
        mpBg.setFileName(single);
        mpBg.play();
    }
    if (fs.fileExists(skinSoundFile(frontEnd, kPlaylistFile))) {
        if (frontEnd.music.playlist.empty()) {
            LoadPlaylist(frontEnd);
        }
        playEntry(frontEnd);
    }
    frontEnd.main.timer("timplayBg").setEnabled(false);
}

void LoadPlaylist(FrontEnd& frontEnd) {
    const auto text = frontEnd.services.fs.readFile(skinSoundFile(frontEnd, kPlaylistFile));
    const Playlist playlist = parsePlaylist(text.value_or(""));
    MusicState& music = frontEnd.music;
    music.playlist = playlist.text;
    music.trackCount = playlist.count;
    music.trackIndex = randomTrack(music.trackCount);
}

void musicStateChanged(FrontEnd& frontEnd, media::PlayState newState) {
    media::MediaPlayer& mpBg = frontEnd.services.mpBg;
    if (newState != media::PlayState::Stopped || mpBg.fileName().empty()) {
        return;
    }
    MusicState& music = frontEnd.music;
    // A single background.mp3 without a playlist has nothing to go on with: it plays again.
    if (music.playlist.empty()) {
        mpBg.play();
        return;
    }
    music.trackIndex = music.trackIndex < music.trackCount ? music.trackIndex + 1 : 0;
    playEntry(frontEnd);
}

void effectsStateChanged(FrontEnd& frontEnd, media::PlayState newState) {
    const std::string& file = frontEnd.services.mpFX.fileName();
    if (frontEnd.bookKeeping.soundMuted || newState != media::PlayState::Stopped) {
        return;
    }
    if (file == skinSoundFile(frontEnd, kStartSound) || file.empty()) {
        startMusic(frontEnd);
    }
}

void nextPiece(FrontEnd& frontEnd) {
    MusicState& music = frontEnd.music;
    if (frontEnd.bookKeeping.soundMuted || music.trackIndex >= music.trackCount) {
        return;
    }
    ++music.trackIndex;
    playEntry(frontEnd);
}

void previousPiece(FrontEnd& frontEnd) {
    MusicState& music = frontEnd.music;
    if (frontEnd.bookKeeping.soundMuted || music.trackIndex <= 0) {
        return;
    }
    --music.trackIndex;
    playEntry(frontEnd);
}

void restartMusicAtRandom(FrontEnd& frontEnd) {
    if (frontEnd.bookKeeping.soundMuted) {
        return;
    }
    frontEnd.music.trackIndex = randomTrack(frontEnd.music.trackCount);
    frontEnd.main.timer("timplayBg").setEnabled(true);
}

} // namespace arv::frontend
