// The browser's keys: the key-down table with the functions of the shift key, and the
// key-up that ends every repeat, starts the previews again after a press that moved nothing,
// and notes the position for saving.
#include "frontend/browser/browser_input.h"

#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/navigation.h"
#include "frontend/browser/repeat_timers.h"
#include "frontend/browser/search_form.h"
#include "frontend/media/sound_keys.h"
#include "frontend/presentation/artwork.h"
#include "frontend/presentation/highlight_hold.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/key_bindings.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

// The 5 key of the main keyboard never reaches the select row, whatever select is bound to.
constexpr int kKeyFive = 53;

// Row moves, page moves and search stop the previews on key-down, before their command runs.
bool stopsPreviews(const KeyBindings& keys, int keyCode) {
    for (BrowserCommand command :
         {BrowserCommand::RowUp, BrowserCommand::RowDown, BrowserCommand::PageOn,
          BrowserCommand::PageBack, BrowserCommand::Search}) {
        if (keyCode == boundKey(keys, command)) {
            return true;
        }
    }
    return false;
}

// In this order the first match acts, so of two commands sharing a key only the first works.
constexpr BrowserCommand kKeyOrder[] = {
    BrowserCommand::Shift,     BrowserCommand::Info,        BrowserCommand::Menu,
    BrowserCommand::Search,    BrowserCommand::Exit,        BrowserCommand::RowUp,
    BrowserCommand::RowDown,   BrowserCommand::DirectoryOn, BrowserCommand::DirectoryBack,
    BrowserCommand::PageOn,    BrowserCommand::PageBack,    BrowserCommand::Select,
    BrowserCommand::Favourite,
};

struct ShiftFunction {
    BrowserCommand command;
    BrowserCommand shifted;
};

// What a command becomes while the shift key is held; the others stay as they are.
constexpr ShiftFunction kShiftFunctions[] = {
    {BrowserCommand::RowUp, BrowserCommand::VolumeUp},
    {BrowserCommand::RowDown, BrowserCommand::VolumeDown},
    {BrowserCommand::Select, BrowserCommand::Random},
    {BrowserCommand::Info, BrowserCommand::Screensaver},
    {BrowserCommand::Search, BrowserCommand::Mute},
    {BrowserCommand::Favourite, BrowserCommand::None},
};

// Commands missing from the table come back unchanged. E.g. with shift held, RowUp becomes
// VolumeUp and Favourite becomes None.
BrowserCommand shifted(BrowserCommand command) {
    for (const ShiftFunction& entry : kShiftFunctions) {
        if (entry.command == command) {
            return entry.shifted;
        }
    }
    return command;
}

} // namespace

// The handlers capture this, so they work only while this object lives.
BrowserInput::BrowserInput(const Collaborators& with)
    : m_bookKeeping(with.bookKeeping), m_browserHooks(with.browserHooks), m_browsing(with.browsing),
      m_highlightHold(with.highlightHold), m_keys(with.keys), m_main(with.main),
      m_navigation(with.navigation), m_previewHooks(with.previewHooks),
      m_repeatTimers(with.repeatTimers), m_searchForm(with.searchForm), m_settings(with.settings),
      m_soundKeys(with.soundKeys) {
    m_main.onKeyDown = [this](int keyCode, int shiftMask) { browserKeyDown(keyCode, shiftMask); };
    m_main.onKeyUp = [this](int keyCode, int shiftMask) { browserKeyUp(keyCode, shiftMask); };
}

// Commands missing from the table, such as RowUp or PageOn, do nothing here.
void BrowserInput::run(BrowserCommand command) {
    struct CommandRow {
        BrowserCommand command;
        void (BrowserInput::*act)();
    };
    static constexpr CommandRow kCommands[] = {
        {BrowserCommand::Select, &BrowserInput::launch},
        {BrowserCommand::DirectoryBack, &BrowserInput::previousDirectory},
        {BrowserCommand::DirectoryOn, &BrowserInput::nextDirectory},
        {BrowserCommand::Random, &BrowserInput::randomGame},
        {BrowserCommand::Info, &BrowserInput::showInfo},
        {BrowserCommand::Menu, &BrowserInput::showMenu},
        {BrowserCommand::Search, &BrowserInput::openSearch},
        {BrowserCommand::Mute, &BrowserInput::toggleSound},
        {BrowserCommand::Screensaver, &BrowserInput::startScreensaverNow},
        {BrowserCommand::Favourite, &BrowserInput::toggleFavourite},
        {BrowserCommand::VolumeUp, &BrowserInput::volumeUp},
        {BrowserCommand::VolumeDown, &BrowserInput::volumeDown},
    };
    for (const CommandRow& row : kCommands) {
        if (row.command == command) {
            (this->*row.act)();
            return;
        }
    }
}

void BrowserInput::launch() {
    callHook(m_browserHooks.runEmu);
}

void BrowserInput::previousDirectory() {
    m_navigation.gPrevPath();
}

void BrowserInput::nextDirectory() {
    m_navigation.gNextPath();
}

void BrowserInput::randomGame() {
    m_navigation.RandomIt();
}

void BrowserInput::showInfo() {
    callHook(m_browserHooks.showInfo);
}

void BrowserInput::showMenu() {
    callHook(m_browserHooks.showMenu);
}

void BrowserInput::openSearch() {
    m_searchForm.open();
}

void BrowserInput::toggleSound() {
    m_soundKeys.toggleSound();
}

void BrowserInput::toggleFavourite() {
    callHook(m_browserHooks.toggleFavourite);
}

void BrowserInput::volumeUp() {
    m_soundKeys.UpVolume();
}

void BrowserInput::volumeDown() {
    m_soundKeys.DownVolume();
}

void BrowserInput::stopKeepFocus() {
    // Turns off timkeepfocus before a panel, menu or search takes the focus.
    m_main.timkeepfocus().setEnabled(false);
}

// Only sets the flag; browserKeyUp clears it when the shift key itself is released.
void BrowserInput::shiftDown(int) {
    m_browsing.shiftHeld = true;
}

void BrowserInput::infoDown(int) {
    stopKeepFocus();
    callHook(m_previewHooks.KillExtras);
    run(BrowserCommand::Info);
}

void BrowserInput::screensaverDown(int) {
    stopKeepFocus();
    callHook(m_previewHooks.KillExtras);
    run(BrowserCommand::Screensaver);
}

void BrowserInput::configDown(int) {
    stopKeepFocus();
    run(BrowserCommand::Menu);
}

void BrowserInput::searchDown(int) {
    stopKeepFocus();
    run(BrowserCommand::Search);
}

void BrowserInput::exitDown(int) {
    callHook(m_browserHooks.exitWithSound, ExitSource::Key);
}

void BrowserInput::selectDown(int) {
    // While a launch is busy, further select presses are ignored.
    if (!m_browsing.launchBusy) {
        run(BrowserCommand::Select);
    }
}

// Without the shift modifier the page key repeats through its timer. With it, the information
// panel opens on the artwork's page: shift+PageOn on the Flyer page, shift+PageBack on the Cabinet
// page, or page 0 when zoomPageFor has none.
void BrowserInput::pageKeyDown(int shiftMask, BrowserCommand command, Artwork::Kind artwork) {
    if (shiftMask == 0) {
        m_repeatTimers.start(command);
        return;
    }
    m_navigation.letterAnchorRow = m_navigation.highlightedRow();
    // As a click on that artwork box: the panel opens on the box's page.
    m_browsing.infoPage = zoomPageFor(artwork).value_or(0);
    stopKeepFocus();
    callHook(m_browserHooks.showInfo);
}

void BrowserInput::nextPageDown(int shiftMask) {
    pageKeyDown(shiftMask, BrowserCommand::PageOn, Artwork::Kind::Flyer);
}

void BrowserInput::prevPageDown(int shiftMask) {
    pageKeyDown(shiftMask, BrowserCommand::PageBack, Artwork::Kind::Cabinet);
}

// Returns the first command in kKeyOrder bound to the key. A match on Select or Favourite with
// kKeyFive ends the search with None. Favourite is skipped unless history directories are on, and
// the search then goes on to later commands.
BrowserCommand BrowserInput::keyCommand(int keyCode) const {
    const KeyBindings& keys = m_keys;
    for (BrowserCommand command : kKeyOrder) {
        if (keyCode != boundKey(keys, command)) {
            continue;
        }
        const bool onRowKeys =
            command == BrowserCommand::Select || command == BrowserCommand::Favourite;
        if (onRowKeys && keyCode == kKeyFive) {
            return BrowserCommand::None;
        }
        if (command != BrowserCommand::Favourite || m_settings.historyDirectories) {
            return command;
        }
    }
    return BrowserCommand::None;
}

// A key gives its command as it is pressed; a command that repeats starts its timer.
void BrowserInput::press(BrowserCommand command, int shiftMask) {
    struct KeyRow {
        BrowserCommand command;
        void (BrowserInput::*action)(int shiftMask);
    };
    static constexpr KeyRow kKeyRows[] = {
        {BrowserCommand::Shift, &BrowserInput::shiftDown},
        {BrowserCommand::Info, &BrowserInput::infoDown},
        {BrowserCommand::Screensaver, &BrowserInput::screensaverDown},
        {BrowserCommand::Menu, &BrowserInput::configDown},
        {BrowserCommand::Search, &BrowserInput::searchDown},
        {BrowserCommand::Exit, &BrowserInput::exitDown},
        {BrowserCommand::Select, &BrowserInput::selectDown},
        {BrowserCommand::PageOn, &BrowserInput::nextPageDown},
        {BrowserCommand::PageBack, &BrowserInput::prevPageDown},
    };
    // Shift comes from m_browsing.shiftHeld, which the bound shift command sets, not from the
    // event's shiftMask.
    const BrowserCommand given = m_browsing.shiftHeld ? shifted(command) : command;
    // Commands with their own key-down handler use it; the others either start a repeat timer or
    // run once.
    for (const KeyRow& row : kKeyRows) {
        if (row.command == given) {
            (this->*row.action)(shiftMask);
            return;
        }
    }
    if (RepeatTimers::repeats(given)) {
        m_repeatTimers.start(given);
    } else {
        run(given);
    }
}

void BrowserInput::browserKeyDown(int keyCode, int shiftMask) {
    // The screensaver timer stays off while the key is down; key-up turns it on again through
    // restartIdleCountdown.
    m_main.timScr().setEnabled(false);
    if (m_settings.pulseHighlight) {
        m_highlightHold.holdHighlight();
    }
    if (stopsPreviews(m_keys, keyCode)) {
        callHook(m_previewHooks.KillExtras);
        // Only the first press records where the previews stopped, so repeats keep the original
        // position for the key-up comparison.
        if (!m_previewsStoppedAt) {
            m_previewsStoppedAt = highlight();
        }
    }
    press(keyCommand(keyCode), shiftMask);
}

void BrowserInput::browserKeyUp(int keyCode, int) {
    m_highlightHold.resumePulse(PreviewCheck::VideoAnd3d);
    MainForm& main = m_main;
    if (keyCode == m_keys.shiftKey) {
        m_browsing.shiftHeld = false;
        ui::Control& status = main.statusLabel();
        status.setText("");
        status.setVisible(false);
    }
    // Any key-up stops every repeat, not just the one started by the released key.
    m_repeatTimers.stopAll();
    // If the highlight is where it was when the previews stopped, nothing moved and redraw brings
    // the previews back. An empty optional never equals a position. E.g. RowDown pressed on row 4
    // and released on row 5 skips the redraw.
    if (m_previewsStoppedAt == highlight()) {
        m_navigation.redraw();
    }
    m_previewsStoppedAt.reset();
    restartIdleCountdown();
    notePosition();
}

void BrowserInput::restartIdleCountdown() {
    m_main.timScr().setEnabled(true);
    // The countdown starts again from its full delay.
    m_bookKeeping.idleCountdown = m_bookKeeping.idleDelay;
}

// The countdown's own tick sees 1, counts down to 0 and starts the screensaver.
void BrowserInput::startScreensaverNow() {
    m_bookKeeping.idleCountdown = 1;
    callHook(m_browserHooks.idleTick);
}

// The position as (directory, row), compared between press and release.
std::pair<int, int> BrowserInput::highlight() const {
    return {m_browsing.selection.directory(), m_navigation.highlightedRow()};
}

// Stored on every key-up for saving.
void BrowserInput::notePosition() {
    m_bookKeeping.savedRow = m_navigation.highlightedRow();
    m_bookKeeping.savedDirectory = m_browsing.selection.directory();
}

} // namespace arv::frontend
