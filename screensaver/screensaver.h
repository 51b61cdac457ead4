// The artwork screensaver `default`: its start in one of the modes, the picture window with
// the rotation of random artwork, the ending on input, and the settings dialog.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/screen_saver_service.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/json_writer.h"
#include "platform/ui/scene_dump.h"
#include "screensaver/saver_form.h"
#include "screensaver/saver_start.h"
#include "screensaver/settings_form.h"
#include "shared/ui/load_png.h"

namespace arv::screensaver {

// The exact words shown when the settings file is missing.
inline constexpr const char* kSettingsMissing = "Arvss.ini Not found, please reinstall";

struct ScreensaverServices {
    FileSystem& fs;
    ui::EventLoop& loop;
    ScreenSaverService& system;
    std::string appDir;
    // A number in [0, 1), from a generator seeded once.
    std::function<double()> random;
};

// Which picture of `count` a random number in [0, 1) picks: rounded to the nearest, halves to
// even, so the first and the last come up half as often as the others. -1 for no pictures.
int pictureIndex(double random, int count);

class Screensaver final {
public:
    // `mode` is Preview, Settings or FullScreen; the window to draw in is the host's business.
    Screensaver(ScreensaverServices services, SaverMode mode);

    // Shows the picture window or the settings dialog; the program ends through the event
    // loop's quit.
    void start();
    // The members of the scene dump's "state".
    void writeState(ui::JsonWriter& writer) const;

private:
    void loadPictureWindow();
    void timRotate_Timer();
    // A key or a mouse button: ends the program where the mode lets it.
    void inputEnds(bool fromKey);
    void loadSettingsDialog();
    void cmdOk_Click();

    ScreensaverServices m_services;
    SaverMode m_mode;
    SaverForm m_Saver;
    SettingsForm m_Settings;
    PictureLoader m_loader;
    std::vector<std::string> m_pictures;
    bool m_screensaverRunning = false;
};

} // namespace arv::screensaver
