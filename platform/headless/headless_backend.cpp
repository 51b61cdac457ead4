// The headless services: a display that only records, input that never comes, a renderer
// that only counts, and players on the clock.
#include "platform/headless/headless_backend.h"

#include <chrono>
#include <thread>

#include "platform/media/clock_media_player.h"

namespace arv::headless {

bool HeadlessRenderer::saveScreenshot(const std::string& path, std::string* error) const {
    if (error) {
        *error = path + ": there is no screen to capture in headless mode";
    }
    return false;
}

// The call is recorded before the size test, so a refused mode still shows in calls(): "changeMode
// 0 600 16 60" is recorded, answers false and leaves currentMode() as it was.
bool HeadlessDisplay::changeMode(const ui::DisplayMode& mode) {
    record("changeMode " + std::to_string(mode.width) + " " + std::to_string(mode.height) + " " +
           std::to_string(mode.bitsPerPixel) + " " + std::to_string(mode.refreshRate));
    if (mode.width <= 0 || mode.height <= 0) {
        return false;
    }
    m_current = mode;
    return true;
}

void HeadlessDisplay::setPointerPosition(int xPixels, int yPixels) {
    record("setPointerPosition " + std::to_string(xPixels) + " " + std::to_string(yPixels));
}

// No event is ever delivered; the wait is slept out in full, and a wait of zero or less returns at
// once.
bool HeadlessEventSource::pump(ui::EventLoop&, ui::Milliseconds maxWait) {
    if (maxWait > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(maxWait));
    }
    return true;
}

// Each file name the player is given becomes a host path through the backend's FileSystem, and its
// length comes from the backend's own FileDurationProbe.
std::unique_ptr<media::MediaPlayer> HeadlessBackend::createMediaPlayer(ui::EventLoop& loop) {
    return std::make_unique<media::ClockMediaPlayer>(
        loop, m_durationProbe,
        [this](const std::string& path) { return m_fileSystem.resolve(path); });
}

} // namespace arv::headless
