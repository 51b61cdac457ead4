// The display as the start-up takes it over: the taskbar hidden, the settings' display mode
// (once per run, remembering the desktop's) and the display switcher's TV output.
#pragma once

#include <string>

#include "platform/file_system.h"
#include "platform/key_chords.h"
#include "platform/ui/display.h"

namespace arv::frontend {

struct Settings;
struct StartupState;

class StartupDisplay final {
public:
    struct Collaborators {
        const std::string& appDir;
        ui::Display& display;
        FileSystem& fs;
        KeyChordSender& keyChords;
        Settings& settings;
        StartupState& startup;
    };

    explicit StartupDisplay(const Collaborators& with);

    // Hides the taskbar and switches to the settings' display mode.
    void takeOver();
    // Reads the settings again and switches the display switcher to the TV when it is set.
    void switchToTv();

private:
    void switchDisplayMode();

    const std::string& m_appDir;
    ui::Display& m_display;
    FileSystem& m_fs;
    KeyChordSender& m_keyChords;
    Settings& m_settings;
    StartupState& m_startup;
};

} // namespace arv::frontend
