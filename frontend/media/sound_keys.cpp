// The sound keys of the browser while the shift key is held: volume up and down and sound on
// and off, each shown in the status label.
#include "frontend/media/sound_keys.h"

#include <algorithm>
#include <optional>
#include <string>

#include "frontend/startup/front_end.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

constexpr int kQuietest = -3000;
constexpr int kLoudest = 0;
constexpr int kVolumeStep = 100;
constexpr int kMusicBelowEffects = 200;

enum class Direction { Up, Down };

ui::Control& statusLabel(FrontEnd& frontEnd) {
    return frontEnd.main.control("lblStatus");
}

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

int stepped(std::optional<int> volume, Direction direction) {
    if (direction == Direction::Up) {
        const int value = volume.value_or(kLoudest);
        return std::min(value < kLoudest ? value + kVolumeStep : value, kLoudest);
    }
    const int value = volume.value_or(kQuietest);
    return std::max(value > kQuietest ? value - kVolumeStep : value, kQuietest);
}

void changeVolume(FrontEnd& frontEnd, Direction direction) {
    ui::Control& status = statusLabel(frontEnd);
    media::MediaPlayer& mpFX = frontEnd.services.mpFX;
    std::optional<int> volume;
    if (status.text().empty()) {
        volume = mpFX.volume();
        showInFront(status, status.text());
    } else {
        volume = shownVolume(status.text());
    }
    const int value = stepped(volume, direction);
    status.setText(std::to_string(value));
    mpFX.setVolume(value);
    frontEnd.services.mpBg.setVolume(value - kMusicBelowEffects);
}

// The music starts as its start timer's tick starts it.
void startMusic(FrontEnd& frontEnd) {
    if (const auto& tick = frontEnd.main.timer("timplayBg").onTick) {
        tick();
    }
}

void silence(FrontEnd& frontEnd) {
    media::MediaPlayer& mpFX = frontEnd.services.mpFX;
    if (mpFX.playState() == media::PlayState::Playing) {
        mpFX.stop();
        mpFX.setFileName("");
    }
    media::MediaPlayer& mpBg = frontEnd.services.mpBg;
    if (mpBg.playState() == media::PlayState::Playing) {
        mpBg.setFileName("");
        mpBg.stop();
    }
}

} // namespace

void UpVolume(FrontEnd& frontEnd) {
    changeVolume(frontEnd, Direction::Up);
}

void DownVolume(FrontEnd& frontEnd) {
    changeVolume(frontEnd, Direction::Down);
}

void toggleSound(FrontEnd& frontEnd) {
    bool& muted = frontEnd.bookKeeping.soundMuted;
    muted = !muted;
    if (muted) {
        showInFront(statusLabel(frontEnd), "Sound OFF");
        silence(frontEnd);
    } else {
        showInFront(statusLabel(frontEnd), "Sound ON");
        startMusic(frontEnd);
    }
    frontEnd.main.timer("timDisableStatus").setEnabled(true);
}

} // namespace arv::frontend
