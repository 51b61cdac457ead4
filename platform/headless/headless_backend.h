// The platform services without a window or a sound device, for tests and headless runs:
// they record what the program asked of the screen and take no input.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/recent_lines.h"
#include "platform/file_system.h"
#include "platform/headless/file_duration_probe.h"
#include "platform/media/media_player.h"
#include "platform/sdl/sdl_picture_decoder.h"
#include "platform/sdl/sdl_text_measurer.h"
#include "platform/ui/desktop.h"
#include "platform/ui/display.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/joystick.h"

namespace arv::headless {

// The one mode the headless desktop has.
inline constexpr ui::DisplayMode kDesktopMode{1024, 768, 32, 60};

class HeadlessRenderer final : public ui::Renderer {
public:
    void present(const ui::Desktop&) override { ++m_frames; }
    int frameCount() const { return m_frames; }
    // There is no screen to capture: always false, with the reason in `error`.
    bool saveScreenshot(const std::string& path, std::string* error = nullptr) const;

private:
    int m_frames = 0;
};

// Accepts every mode with a size and records each call as one line of text, e.g.
// "changeMode 800 600 16 60", "hideTaskbar", "setPointerPosition 1024 768".
class HeadlessDisplay final : public ui::Display {
public:
    ui::DisplayMode desktopMode() override { return kDesktopMode; }
    bool changeMode(const ui::DisplayMode& mode) override;
    void hideTaskbar() override { record("hideTaskbar"); }
    void showTaskbar() override { record("showTaskbar"); }
    void setPointerPosition(int xPixels, int yPixels) override;
    void yieldScreen() override { record("yieldScreen"); }
    void reclaimScreen() override { record("reclaimScreen"); }

    // The mode the program's window is in now: the desktop's until changeMode succeeds.
    const ui::DisplayMode& currentMode() const { return m_current; }
    const std::vector<std::string>& calls() const { return m_calls.lines(); }

private:
    void record(std::string call) { m_calls.add(std::move(call)); }

    ui::DisplayMode m_current = kDesktopMode;
    RecentLines m_calls;
};

// Input for a headless run without a script: none ever arrives, so the loop only runs its
// timers until the program ends itself.
class HeadlessEventSource final : public ui::EventSource {
public:
    bool pump(ui::EventLoop& loop, ui::Milliseconds maxWait) override;
};

// Nobody can read the box, so it is answered at once; the desktop keeps the texts and
// writes them to standard error.
class HeadlessMessageBoxPresenter final : public ui::MessageBoxPresenter {
public:
    void showMessage(std::string_view) override {}
};

class HeadlessJoystick final : public ui::Joystick {
public:
    ui::JoystickState state() override { return m_state; }
    void setState(const ui::JoystickState& state) { m_state = state; }

private:
    ui::JoystickState m_state;
};

// The services a program's main() hands down when it runs headless. Text is measured and
// pictures decoded as the real backend does, so layouts and picture sizes come out the same.
class HeadlessBackend final {
public:
    explicit HeadlessBackend(FileSystem& fileSystem) : m_fileSystem(fileSystem) {}

    ui::TextMeasurer& textMeasurer() { return m_textMeasurer; }
    ui::PictureDecoder& pictureDecoder() { return m_pictureDecoder; }
    HeadlessRenderer& renderer() { return m_renderer; }
    HeadlessDisplay& display() { return m_display; }
    HeadlessEventSource& eventSource() { return m_eventSource; }
    HeadlessMessageBoxPresenter& messageBoxPresenter() { return m_messageBoxPresenter; }
    HeadlessJoystick& joystick() { return m_joystick; }

    // A player that follows `loop`'s clock; it must not outlive this backend or the loop.
    std::unique_ptr<media::MediaPlayer> createMediaPlayer(ui::EventLoop& loop);

private:
    FileSystem& m_fileSystem;
    sdl::SdlTextMeasurer m_textMeasurer;
    sdl::SdlPictureDecoder m_pictureDecoder;
    HeadlessRenderer m_renderer;
    HeadlessDisplay m_display;
    HeadlessEventSource m_eventSource;
    HeadlessMessageBoxPresenter m_messageBoxPresenter;
    HeadlessJoystick m_joystick;
    FileDurationProbe m_durationProbe;
};

} // namespace arv::headless
