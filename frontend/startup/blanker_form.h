// Form `blanker`: the start-up form. It hides the taskbar, switches the display mode, covers
// the screen in black and plays the intro before the browser takes over.
#pragma once

#include <string>

#include "platform/file_system.h"
#include "platform/key_chords.h"
#include "platform/media/media_player.h"
#include "platform/ui/desktop.h"
#include "platform/ui/display.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "platform/ui/joystick.h"

namespace arv::frontend {

class BackgroundForm;
class FrontEnd;
class MainForm;
struct BookKeeping;
struct Settings;
struct StartupState;

class BlankerForm final : public ui::Form {
public:
    struct Collaborators {
        const std::string& appDir;
        BackgroundForm& background;
        BookKeeping& bookKeeping;
        ui::Desktop& desktop;
        ui::Display& display;
        FileSystem& fs;
        ui::Joystick& joystick;
        KeyChordSender& keyChords;
        ui::EventLoop& loop;
        MainForm& main;
        media::MediaPlayer& mpIntro;
        Settings& settings;
        StartupState& startup;
    };

    explicit BlankerForm(const Collaborators& with);

    // The intro's start, and the hand-over to the browser two seconds after it is armed.
    ui::Timer& timresize() const { return m_timresize; }
    ui::Timer& timexit() const { return m_timexit; }

private:
    void loadForm();
    void switchDisplayMode();
    void activateForm();
    void startIntro();
    void introStateChanged(media::PlayState oldState);
    void handOver();
    void pollJoystick();
    void showBrowserBehind();

    ui::Timer& m_timresize;
    ui::Timer& m_timjoy;
    ui::Timer& m_timexit;
    const std::string& m_appDir;
    BackgroundForm& m_background;
    BookKeeping& m_bookKeeping;
    ui::Display& m_display;
    FileSystem& m_fs;
    ui::Joystick& m_joystick;
    KeyChordSender& m_keyChords;
    ui::EventLoop& m_loop;
    MainForm& m_main;
    media::MediaPlayer& m_mpIntro;
    Settings& m_settings;
    StartupState& m_startup;
};

} // namespace arv::frontend
