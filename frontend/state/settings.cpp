// The front end's settings in memory and the procedures that read and write arvello.ini:
// `OpenINI` for [Arvello] and [SpecialOptions], `openCfg` and `SaveCfg` for [BookKeeping].
#include "frontend/state/settings.h"

#include <string_view>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "frontend/state/save_failures.h"
#include "shared/profile_file.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

// Reads one key a time, as every settings procedure does.
class KeyReader final {
public:
    // The reader keeps a reference to fs, so it must not outlive it; it holds its own copy of the
    // path and the section.
    KeyReader(FileSystem& fs, std::string path, std::string section)
        : m_fs(fs), m_path(std::move(path)), m_section(std::move(section)) {}

    std::string text(std::string_view key, std::string_view fallback) const {
        return readProfileString(m_fs, m_path, m_section, key, fallback);
    }
    double number(std::string_view key, std::string_view fallback) const {
        return parseNumber(text(key, fallback));
    }
    // A number that becomes an int later (a display mode, a volume): beyond that range it
    // reads as 0, as text that is no number does.
    double intNumber(std::string_view key, std::string_view fallback) const {
        const double value = number(key, fallback);
        return checkedInt(value) ? value : 0;
    }
    long long whole(std::string_view key, std::string_view fallback) const {
        return parseWholeNumber(text(key, fallback));
    }
    bool flag(std::string_view key, std::string_view fallback) const {
        return parseFlag(text(key, fallback));
    }

private:
    FileSystem& m_fs;
    std::string m_path;
    std::string m_section;
};

// The file is created only when it is missing. A failed write is ignored, and reading goes on.
void createEmptyWhenMissing(FileSystem& fs, const std::string& path) {
    if (!fs.fileExists(path)) {
        ignoreFailure([&] { return fs.writeFileAtomic(path, ""); });
    }
}

// The idle delay must be a number; any other text means "never".
double parseIdleDelay(const std::string& value) {
    // For example, "300" gives 300 and "abc" gives -1.
    return isNumber(value) ? parseNumber(value) : -1;
}

} // namespace

// Separators are trimmed from both ends, then the rest is wrapped in single backslashes.
// Separators inside the name stay, so "a/b" gives "\a/b\". Text made only of separators, such as
// "///", moves first up to last and gives the empty result.
std::string skinFolderName(std::string_view written) {
    std::size_t first = 0;
    std::size_t last = written.size();
    while (first < last && isPathSeparator(written[first])) {
        ++first;
    }
    while (last > first && isPathSeparator(written[last - 1])) {
        --last;
    }
    if (first == last) {
        return {};
    }
    return "\\" + std::string(written.substr(first, last - first)) + "\\";
}

// When the rotation swaps sides, an 800x600 mode is laid out 600 wide and 800 high.
double layoutWidthPixels(const Settings& settings) {
    return ui::swapsSides(settings.rotate) ? settings.yres : settings.xres;
}

double layoutHeightPixels(const Settings& settings) {
    return ui::swapsSides(settings.rotate) ? settings.xres : settings.yres;
}

std::string settingsFilePath(const std::string& appDir) {
    return joinPath(appDir, kSettingsFileName);
}

// For the number and flag keys, the fallbacks match the Settings defaults, so a key missing from
// the file leaves that default. Rotate is the exception: its value goes through
// rotationFromDegrees. The screen-mode values use intNumber so they fit an int later, while the
// counts and styles use whole.
void OpenINI(FileSystem& fs, const std::string& appDir, Settings& settings) {
    const std::string path = settingsFilePath(appDir);
    createEmptyWhenMissing(fs, path);
    const KeyReader arvello(fs, path, "Arvello");
    settings.menuStyle = arvello.whole("MenuStyle", "1");
    settings.pulseHighlight = arvello.flag("pulse highlight", "0");
    settings.listScrollRate = arvello.whole("listScrollRate", "45");
    settings.artWScrollRate = arvello.whole("ArtWScrollRate", "100");
    settings.atiSwitcher = arvello.flag("AtiSwitcher", "0");
    settings.xres = arvello.intNumber("xres", "800");
    settings.yres = arvello.intNumber("yres", "600");
    settings.refR = arvello.intNumber("RefR", "85");
    settings.bits = arvello.intNumber("Bits", "32");
    settings.refRa = arvello.intNumber("RefRa", "60");
    settings.bitsa = arvello.intNumber("Bitsa", "16");
    settings.shutDownOnExit = arvello.flag("ShutDownOnExit", "0");
    settings.launchStyle = arvello.whole("LaunchStyle", "0");
    settings.useRealPreviews = arvello.flag("UseRealPreviews", "0");
    settings.useCabPreviews = arvello.flag("UseCabPreviews", "0");
    settings.useCabVideos = arvello.flag("UseCabVideos", "0");
    settings.stopRotation = arvello.flag("StopRotation", "0");
    settings.rotate = ui::rotationFromDegrees(arvello.whole("Rotate", "0"));
    const KeyReader special(fs, path, "SpecialOptions");
    settings.aspectFix = special.flag("AspectFix", "0");
    settings.fourWayFix = special.flag("4wayFix", "0");
    settings.historyDirectories = special.flag("HistoryDirectories", "0");
    settings.stepOnPress = special.flag("StepOnPress", "0");
    // ThemesDir depends only on appDir, not on the file's contents.
    settings.ThemesDir = joinPath(appDir, "themes");
}

void openCfg(FileSystem& fs, const std::string& appDir, BookKeeping& bookKeeping,
             media::MediaPlayer& mpFX, media::MediaPlayer& mpBg) {
    const std::string path = settingsFilePath(appDir);
    createEmptyWhenMissing(fs, path);
    const KeyReader reader(fs, path, "BookKeeping");
    bookKeeping.CurrentSkin = reader.text("Current Skin", kDefaultSkin);
    bookKeeping.idleDelay = parseIdleDelay(reader.text("ScreenSaverRate", "-1"));
    // The countdown starts at the full delay, so a freshly read delay counts down from its start.
    bookKeeping.idleCountdown = bookKeeping.idleDelay;
    bookKeeping.volRate = reader.intNumber("VolRate", "3000");
    bookKeeping.soundMuted = reader.flag("Mute", "0");
    bookKeeping.savedRow = reader.whole("templi", "0");
    bookKeeping.savedDirectory = reader.whole("tempdr", "0");
    bookKeeping.savedListFontSize = reader.whole("tempfs", "0");
    // Music plays 200 below effects. With VolRate 3000, effects get 3000 and music 2800. Each
    // value is rounded half to even before the int cast, so 2500.5 becomes 2500.
    mpFX.setVolume(static_cast<int>(roundHalfToEven(bookKeeping.volRate)));
    mpBg.setVolume(static_cast<int>(roundHalfToEven(bookKeeping.volRate - 200)));
}

void SaveCfg(FileSystem& fs, const std::string& appDir, BookKeeping& bookKeeping,
             const media::MediaPlayer& mpFX, SaveFailures& failures) {
    const std::string path = settingsFilePath(appDir);
    // volRate is refreshed from the effects player first, so a volume changed through the player
    // is saved even when bookKeeping was not updated.
    bookKeeping.volRate = mpFX.volume();
    const std::string idleDelay = formatNumber(bookKeeping.idleDelay);
    const std::string volRate = formatNumber(bookKeeping.volRate);
    const std::string muted = formatFlag(bookKeeping.soundMuted);
    const std::string row = std::to_string(bookKeeping.savedRow);
    const std::string directory = std::to_string(bookKeeping.savedDirectory);
    const std::string fontSize = std::to_string(bookKeeping.savedListFontSize);
    const ProfileEntry entries[] = {
        {"Current Skin", bookKeeping.CurrentSkin},
        {"ScreenSaverRate", idleDelay},
        {"VolRate", volRate},
        {"Mute", muted},
        {"tempLi", row},
        {"tempdr", directory},
        {"tempfs", fontSize},
    };
    // One rewrite for all seven, so a kill meanwhile leaves the old settings or the new.
    failures.attempt(kSettingsNotSaved, [&](std::string* error) {
        // A failure is only reported through `failures`; SaveCfg returns nothing either way.
        return writeProfileStrings(fs, path, "BookKeeping", entries, error);
    });
}

} // namespace arv::frontend
