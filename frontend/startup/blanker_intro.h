// The blanker's work: it takes the display over, covers the screen in black and plays the
// intro, lets the browser load behind it and hands the screen over to it.
#pragma once

#include "platform/file_system.h"
#include "platform/media/media_player.h"
#include "platform/ui/display.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/joystick.h"

namespace arv::frontend {

class BackgroundForm;
class BlankerForm;
class MainForm;
class StartupDisplay;
struct BookKeeping;
struct Settings;

class BlankerIntro final {
public:
    struct Collaborators {
        BackgroundForm& background;
        BlankerForm& blanker;
        BookKeeping& bookKeeping;
        ui::Display& display;
        FileSystem& fs;
        ui::Joystick& joystick;
        ui::EventLoop& loop;
        MainForm& main;
        media::MediaPlayer& mpIntro;
        Settings& settings;
        StartupDisplay& startupDisplay;
    };

    explicit BlankerIntro(const Collaborators& with);

private:
    void loadForm();
    void activateForm();
    void startIntro();
    void introStateChanged(media::PlayState oldState);
    void handOver();
    void pollJoystick();
    void showBrowserBehind();

    BackgroundForm& m_background;
    BlankerForm& m_blanker;
    BookKeeping& m_bookKeeping;
    ui::Display& m_display;
    FileSystem& m_fs;
    ui::Joystick& m_joystick;
    ui::EventLoop& m_loop;
    MainForm& m_main;
    media::MediaPlayer& m_mpIntro;
    Settings& m_settings;
    StartupDisplay& m_startupDisplay;
};

} // namespace arv::frontend
