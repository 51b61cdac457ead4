// `runEmu`: launching the highlighted game and coming back to the browser afterwards.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/presentation/outside_names.h"
#include "platform/file_system.h"
#include "platform/held_keys.h"
#include "platform/media/media_player.h"
#include "platform/ui/event_loop.h"
#include "shared/game_record.h"
#include "shared/shell_and_wait.h"

namespace arv::frontend {

class SaveFailures;

class Catalogue;
class CatalogueView;
class HighlightHold;
class MainForm;
class Music;
class ScreenHandOver;
struct BookKeeping;
struct BrowserHooks;
struct BrowsingState;
struct EmulatorConfig;
struct LaunchCommand;
struct KeyBindings;
struct PreviewHooks;
struct Settings;

class Launcher final {
public:
    struct Collaborators {
        const std::string& appDir;
        BookKeeping& bookKeeping;
        BrowsingState& browsing;
        Catalogue& catalogue;
        FileSystem& fs;
        HighlightHold& highlightHold;
        // Without it a game is never ended by holding the exit key.
        HeldKeys* heldKeys;
        KeyBindings& keys;
        ui::EventLoop& loop;
        MainForm& main;
        OutsideNames& outsideNames;
        media::MediaPlayer& mpBg;
        media::MediaPlayer& mpFX;
        Music& music;
        PreviewHooks& previewHooks;
        SaveFailures& saveFailures;
        ScreenHandOver& screenHandOver;
        Settings& settings;
    };

    explicit Launcher(const Collaborators& with);

    // Plays the launch sound, builds the emulator's command line, runs the emulator in its
    // working folder until it ends, then restores the browser, writes arv_log.txt and restarts
    // the music. No step's failure stops the launch; a failed start, or an emulator that ends
    // with an error at once, is shown on the status label for a while and logged. A row that
    // must not be started (a "Custom" row custom.lst does not list, a set name that would read
    // as an option, an emulator name that leads out of cfgs) is not, and the status label says
    // why. Holding the exit key for kGameStopHold while the game runs ends it.
    void runEmu();

    // Runs after a launch that went well, once the emulator has ended, with the row launched
    // and how long the emulator ran.
    std::function<void(const GameRecord& row, std::chrono::milliseconds runTime)> afterGamePlayed;

    // The status label shows `text` until timLaunchError ends it, and then shows what it showed
    // before, unless something else has written it meanwhile: a launch failure, or a save
    // that failed, is read and then gives the list back.
    void showForAWhile(const std::string& text);

private:
    // Written after the emulator has ended, so the log holds the line of the last game played,
    // and below it why that launch failed.
    void writeLaunchLog(const std::string& commandLine, const std::optional<std::string>& failure);
    void backToBrowser();
    // Why the row is not started, or nullopt to start it.
    std::optional<std::string> refusalFor(const GameRecord& row);
    void refuse(const std::string& why);
    void endShownForAWhile();
    void getReady(const EmulatorConfig& config);
    // The blocking run, which a held exit key ends early.
    RunResult runUntilEndedOrStopped(const std::vector<std::string>& arguments);
    LaunchCommand commandFor(const GameRecord& row, EmulatorConfig& config);
    void prepare();
    // The row's ROM folder as a host path; nullopt when its index names none.
    std::optional<std::string> romFolder(const std::string& romPathIndex);
    GameRecord selectedRow() const;
    void showStatus(const std::string& text);

    // The joystick button that ends a game, as the emulator's -butx mask; kept between
    // launches when no button is bound to "Exit".
    int m_exitButtonMask = 0;
    // What the status label showed before a launch failure replaced it.
    struct StatusBefore {
        std::string text;
        bool visible = false;
    };
    StatusBefore m_statusBefore;
    std::string m_failureShown;
    const std::string& m_appDir;
    BookKeeping& m_bookKeeping;
    BrowsingState& m_browsing;
    Catalogue& m_catalogue;
    FileSystem& m_fs;
    HighlightHold& m_highlightHold;
    HeldKeys* m_heldKeys;
    KeyBindings& m_keys;
    ui::EventLoop& m_loop;
    MainForm& m_main;
    OutsideNames& m_outsideNames;
    media::MediaPlayer& m_mpBg;
    media::MediaPlayer& m_mpFX;
    Music& m_music;
    PreviewHooks& m_previewHooks;
    SaveFailures& m_saveFailures;
    ScreenHandOver& m_screenHandOver;
    Settings& m_settings;
};

} // namespace arv::frontend
