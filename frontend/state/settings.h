// The front end's settings in memory and the procedures that read and write arvello.ini:
// `OpenINI` for [Arvello] and [SpecialOptions], `openCfg` and `SaveCfg` for [BookKeeping].
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/media/media_player.h"
#include "platform/ui/screen_rotation.h"

namespace arv::frontend {

class SaveFailures;

inline constexpr const char* kSettingsFileName = "arvello.ini";
inline constexpr const char* kDefaultSkin = "\\Arvello\\";

struct Settings {
    // [Arvello], read by OpenINI and never written.
    long long menuStyle = 1;
    bool pulseHighlight = false;
    long long listScrollRate = 45;
    long long artWScrollRate = 100;
    bool atiSwitcher = false;
    double xres = 800;
    double yres = 600;
    double refR = 85;
    double bits = 32;
    double refRa = 60;
    double bitsa = 16;
    bool shutDownOnExit = false;
    long long launchStyle = 0;
    bool useRealPreviews = false;
    bool useCabPreviews = false;
    bool useCabVideos = false;
    bool stopRotation = false;
    // How the whole picture is turned on a monitor mounted upright or upside down.
    ui::ScreenRotation rotate = ui::ScreenRotation::Upright;
    // [SpecialOptions]
    bool aspectFix = false;
    bool fourWayFix = false;
    // The favourites, the play history and their three directories; off, the front end
    // keeps no history and shows nothing of it.
    bool historyDirectories = false;
    // Each key-down of a browsing key steps once at once; held, it repeats after a delay.
    bool stepOnPress = false;
    // Set at the end of OpenINI: AppDir + "\themes".
    std::string ThemesDir;
};

// [BookKeeping]: the front end's memory of the last run and of the menu choices.
struct BookKeeping {
    std::string CurrentSkin = kDefaultSkin;
    double idleDelay = -1;
    double idleCountdown = -1;
    double volRate = 3000;
    bool soundMuted = false;
    long long savedRow = 0;
    long long savedDirectory = 0;
    long long savedListFontSize = 0;
};

// CurrentSkin in the form it is kept in: the folder name with a backslash before and after it.
// "MySkin", "\MySkin" and "/MySkin/" all give "\MySkin\"; an empty name stays empty.
std::string skinFolderName(std::string_view written);

// The screen mode's width and height as the forms are laid out for it: swapped on a screen
// turned a quarter.
double layoutWidthPixels(const Settings& settings);
double layoutHeightPixels(const Settings& settings);

// AppDir + "\arvello.ini".
std::string settingsFilePath(const std::string& appDir);

// Creates an empty settings file when there is none, then reads [Arvello] and
// [SpecialOptions] and sets ThemesDir.
void OpenINI(FileSystem& fs, const std::string& appDir, Settings& settings);

// Creates an empty settings file when there is none, reads [BookKeeping] and applies the two
// volumes: effects at VolRate, music 200 below it.
void openCfg(FileSystem& fs, const std::string& appDir, BookKeeping& bookKeeping,
             media::MediaPlayer& mpFX, media::MediaPlayer& mpBg);

// Writes the seven [BookKeeping] keys; the volume is read back from the effects player.
// A write that fails is said through `failures`, and the program goes on.
void SaveCfg(FileSystem& fs, const std::string& appDir, BookKeeping& bookKeeping,
             const media::MediaPlayer& mpFX, SaveFailures& failures);

} // namespace arv::frontend
