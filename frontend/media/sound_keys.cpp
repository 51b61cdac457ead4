// The sound keys of the browser while the shift key is held: volume up and down and sound on
// and off, each shown in the status label.
#include "frontend/media/sound_keys.h"

#include <algorithm>
#include <optional>
#include <string>

#include "frontend/media/music.h"
#include "frontend/presentation/main_form.h"
#include "frontend/state/settings.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

using Direction = SoundKeys::Direction;

// Volumes run from -3000 to 0 in steps of 100. The music sits 200 below the effects, so effects at
// 0 put the music at -200.
constexpr int kQuietest = -3000;
constexpr int kLoudest = 0;
constexpr int kVolumeStep = 100;
constexpr int kMusicBelowEffects = 200;

void showInFront(ui::Control& status, std::string text) {
    status.setText(std::move(text));
    status.setVisible(true);
    status.bringToFront();
}

// The volume the status label shows; nullopt while it shows a word ("Sound ON").
std::optional<int> shownVolume(const std::string& text) {
    if (!isNumber(text)) {
        return std::nullopt;
    }
    return static_cast<int>(parseWholeNumber(text));
}

// Up with no shown number starts from the loudest, and Down from the quietest. For example, -2950
// up gives -2850, -50 up is clamped to 0, and -3000 down stays at -3000.
int stepped(std::optional<int> volume, Direction direction) {
    if (direction == Direction::Up) {
        const int value = volume.value_or(kLoudest);
        return std::min(value < kLoudest ? value + kVolumeStep : value, kLoudest);
    }
    const int value = volume.value_or(kQuietest);
    return std::max(value > kQuietest ? value - kVolumeStep : value, kQuietest);
}

} // namespace

SoundKeys::SoundKeys(const Collaborators& with)
    : m_bookKeeping(with.bookKeeping), m_main(with.main), m_mpBg(with.mpBg), m_mpFX(with.mpFX),
      m_music(with.music) {}

void SoundKeys::changeVolume(Direction direction) {
    ui::Control& status = m_main.statusLabel();
    media::MediaPlayer& mpFX = m_mpFX;
    std::optional<int> volume;
    // An empty label means no volume is shown yet, so the effects player's volume is the starting
    // point. The label is made visible, and the new number replaces its text just below.
    if (status.text().empty()) {
        volume = mpFX.volume();
        showInFront(status, status.text());
    } else {
        volume = shownVolume(status.text());
    }
    const int value = stepped(volume, direction);
    status.setText(std::to_string(value));
    // Both players follow the one value, so the music keeps its fixed gap below the effects.
    mpFX.setVolume(value);
    m_mpBg.setVolume(value - kMusicBelowEffects);
}

void SoundKeys::silence() {
    media::MediaPlayer& mpFX = m_mpFX;
    // The music's file name is emptied before it stops, so musicStateChanged sees an empty name
    // and does not play again.
    if (mpFX.playState() == media::PlayState::Playing) {
        mpFX.stop();
        mpFX.setFileName("");
    }
    media::MediaPlayer& mpBg = m_mpBg;
    if (mpBg.playState() == media::PlayState::Playing) {
        mpBg.setFileName("");
        mpBg.stop();
    }
}

void SoundKeys::UpVolume() {
    changeVolume(Direction::Up);
}

void SoundKeys::DownVolume() {
    changeVolume(Direction::Down);
}

void SoundKeys::toggleSound() {
    bool& muted = m_bookKeeping.soundMuted;
    // muted flips before silence, so the effects player's stop does not start the music through
    // effectsStateChanged.
    muted = !muted;
    if (muted) {
        showInFront(m_main.statusLabel(), "Sound OFF");
        silence();
    } else {
        showInFront(m_main.statusLabel(), "Sound ON");
        m_music.startMusic();
    }
    m_main.timDisableStatus().setEnabled(true);
}

} // namespace arv::frontend
