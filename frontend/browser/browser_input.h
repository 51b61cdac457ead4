// The browser's commands and its keys: a key-down gives the command bound to the key, turned
// by the shift key into its shift function; the key-up ends every repeat, starts the previews
// again after a press that moved nothing, and notes the position for saving. The joystick and
// the mouse give their commands here too.
#pragma once

#include <optional>
#include <utility>

#include "frontend/presentation/artwork.h"
#include "frontend/state/browser_command.h"

namespace arv::frontend {

class HighlightHold;
class MainForm;
class Navigation;
class RepeatTimers;
class SearchForm;
class SoundKeys;
struct BookKeeping;
struct BrowserHooks;
struct BrowsingState;
struct KeyBindings;
struct PreviewHooks;
struct Settings;

class BrowserInput final {
public:
    struct Collaborators {
        BookKeeping& bookKeeping;
        BrowserHooks& browserHooks;
        BrowsingState& browsing;
        HighlightHold& highlightHold;
        KeyBindings& keys;
        MainForm& main;
        Navigation& navigation;
        PreviewHooks& previewHooks;
        RepeatTimers& repeatTimers;
        SearchForm& searchForm;
        Settings& settings;
        SoundKeys& soundKeys;
    };

    explicit BrowserInput(const Collaborators& with);

    // Key events of form `Main`; `shiftMask` holds the Shift, Ctrl and Alt bits of the event.
    void browserKeyDown(int keyCode, int shiftMask);
    void browserKeyUp(int keyCode, int shiftMask);
    // A command given once, as the joystick and the mouse give it: no repeat and no shift
    // function. The exit is not one of them: each input gives it with its own source.
    void run(BrowserCommand command);
    // The idle countdown starts over: `timScr` runs and counts the whole delay again.
    void restartIdleCountdown();
    // Starts the screensaver at once: one tick of the idle countdown from 1.
    void startScreensaverNow();
    // Notes the highlighted position for the settings file.
    void notePosition();

private:
    // The command a key gives, before the shift key turns it.
    BrowserCommand keyCommand(int keyCode) const;
    void press(BrowserCommand command, int shiftMask);
    void shiftDown(int);
    void infoDown(int);
    void screensaverDown(int);
    void configDown(int);
    void searchDown(int);
    void exitDown(int);
    void selectDown(int);
    void nextPageDown(int shiftMask);
    void prevPageDown(int shiftMask);
    // With any modifier held the page keys open the information panel on a large picture, as a
    // click on that artwork box does.
    void pageKeyDown(int shiftMask, BrowserCommand command, Artwork::Kind artwork);
    void stopKeepFocus();
    void launch();
    void previousDirectory();
    void nextDirectory();
    void randomGame();
    void showInfo();
    void showMenu();
    void openSearch();
    void toggleSound();
    void toggleFavourite();
    void volumeUp();
    void volumeDown();
    // The highlighted directory and row.
    std::pair<int, int> highlight() const;

    BookKeeping& m_bookKeeping;
    BrowserHooks& m_browserHooks;
    BrowsingState& m_browsing;
    HighlightHold& m_highlightHold;
    KeyBindings& m_keys;
    MainForm& m_main;
    Navigation& m_navigation;
    PreviewHooks& m_previewHooks;
    RepeatTimers& m_repeatTimers;
    SearchForm& m_searchForm;
    Settings& m_settings;
    SoundKeys& m_soundKeys;
    // Where the highlight was when a press stopped the previews: a key-up that finds it still
    // there (a press too short to step, or at the end of the list) starts them again.
    std::optional<std::pair<int, int>> m_previewsStoppedAt;
};

} // namespace arv::frontend
