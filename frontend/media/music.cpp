// The music player's pieces: where they come from, which one is next, and when the music
// starts at all.
#include "frontend/media/music.h"

#include <random>

#include "common/paths.h"
#include "frontend/media/playlist.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

constexpr const char* kSingleFile = "background.mp3";
constexpr const char* kPlaylistFile = "background.m3u";
constexpr const char* kStartSound = "start.mp3";

// A fraction in [0, 1) times the count, truncated: a count of 5 gives 0 to 4, and a count of 0
// always gives 0.
int randomTrack(int trackCount) {
    // One engine is seeded once per run and shared by every call.
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    return static_cast<int>(fraction(engine) * trackCount);
}

// A leading separator or a second character ':' counts as absolute, so "C:\a.mp3" is absolute and
// "sub\a.mp3" is not.
bool isAbsolute(std::string_view path) {
    return (!path.empty() && isPathSeparator(path.front())) || (path.size() > 1 && path[1] == ':');
}

} // namespace

Music::Music(const Collaborators& with)
    : m_bookKeeping(with.bookKeeping), m_fs(with.fs), m_timplayBg(with.timplayBg),
      m_mpBg(with.mpBg), m_mpFX(with.mpFX), m_settings(with.settings) {
    m_timplayBg.onTick = [this] { startMusic(); };
    m_mpBg.onPlayStateChange = [this](media::PlayState, media::PlayState newState) {
        musicStateChanged(newState);
    };
    m_mpFX.onPlayStateChange = [this](media::PlayState, media::PlayState newState) {
        effectsStateChanged(newState);
    };
}

std::string Music::entryPath(const std::string& entry) const {
    // An empty entry is returned as it is, so the player gets an empty file name.
    if (entry.empty() || isAbsolute(entry)) {
        return entry;
    }
    return skinSoundFile(entry);
}

// The players outlive the front end in tests, so they must not call back into it.
Music::~Music() {
    m_mpBg.onPlayStateChange = nullptr;
    m_mpFX.onPlayStateChange = nullptr;
}

void Music::playEntry() {
    const MusicState& music = state;
    // nullopt when the index is negative or lies past the last "|".
    const auto entry = playlistEntry(music.playlist, music.trackIndex);
    if (!entry) {
        return;
    }
    media::MediaPlayer& mpBg = m_mpBg;
    mpBg.setFileName(entryPath(*entry));
    mpBg.play();
}

std::string Music::skinSoundFile(const std::string& name) const {
    return m_settings.ThemesDir + m_bookKeeping.CurrentSkin + name;
}

void Music::startMusic() {
    FileSystem& fs = m_fs;
    media::MediaPlayer& mpBg = m_mpBg;
    // When both files exist, background.mp3 starts first and the playlist entry then replaces it
    // on the same player.
    const std::string single = skinSoundFile(kSingleFile);
    if (fs.fileExists(single)) {
        mpBg.setFileName(single);
        mpBg.play();
    }
    if (fs.fileExists(skinSoundFile(kPlaylistFile))) {
        // The playlist is read only once, so later starts resume at the current trackIndex.
        if (state.playlist.empty()) {
            LoadPlaylist();
        }
        playEntry();
    }
    m_timplayBg.setEnabled(false);
}

void Music::LoadPlaylist() {
    const auto text = m_fs.readFile(skinSoundFile(kPlaylistFile));
    const Playlist playlist = parsePlaylist(text.value_or(""));
    MusicState& music = state;
    music.playlist = playlist.text;
    music.trackCount = playlist.count;
    music.trackIndex = randomTrack(music.trackCount);
}

void Music::musicStateChanged(media::PlayState newState) {
    media::MediaPlayer& mpBg = m_mpBg;
    // A stop with an empty file name, as left by silence, starts nothing.
    if (newState != media::PlayState::Stopped || mpBg.fileName().empty()) {
        return;
    }
    MusicState& music = state;
    // A single background.mp3 without a playlist has nothing to go on with: it plays again.
    if (music.playlist.empty()) {
        mpBg.play();
        return;
    }
    // The index reaches trackCount because the text repeats the first entry there. With 3 entries
    // the order is 0, 1, 2, 3 (the first again), then 0.
    music.trackIndex = music.trackIndex < music.trackCount ? music.trackIndex + 1 : 0;
    playEntry();
}

void Music::effectsStateChanged(media::PlayState newState) {
    const std::string& file = m_mpFX.fileName();
    if (m_bookKeeping.soundMuted || newState != media::PlayState::Stopped) {
        return;
    }
    // Only the end of the start sound, or a stop with no file, starts the music.
    if (file == skinSoundFile(kStartSound) || file.empty()) {
        startMusic();
    }
}

void Music::nextPiece() {
    MusicState& music = state;
    // Stepping can land on index trackCount, the repeated first entry.
    if (m_bookKeeping.soundMuted || music.trackIndex >= music.trackCount) {
        return;
    }
    ++music.trackIndex;
    playEntry();
}

void Music::previousPiece() {
    MusicState& music = state;
    if (m_bookKeeping.soundMuted || music.trackIndex <= 0) {
        return;
    }
    --music.trackIndex;
    playEntry();
}

void Music::restartMusicAtRandom() {
    if (m_bookKeeping.soundMuted) {
        return;
    }
    // Nothing plays here. The timer's tick calls startMusic, which plays this index if the skin
    // has a playlist.
    state.trackIndex = randomTrack(state.trackCount);
    m_timplayBg.setEnabled(true);
}

} // namespace arv::frontend
