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

bool stopsPreviews(const KeyBindings& keys, int keyCode) {
    return keyCode == keys.upKey || keyCode == keys.downKey || keyCode == keys.nextPageKey ||
           keyCode == keys.prevPageKey || keyCode == keys.searchKey;
}

} // namespace

BrowserInput::BrowserInput(const Collaborators& with)
    : m_bookKeeping(with.bookKeeping), m_browserHooks(with.browserHooks), m_browsing(with.browsing),
      m_highlightHold(with.highlightHold), m_keys(with.keys), m_main(with.main),
      m_navigation(with.navigation), m_previewHooks(with.previewHooks),
      m_repeatTimers(with.repeatTimers), m_searchForm(with.searchForm), m_settings(with.settings),
      m_soundKeys(with.soundKeys) {
    m_main.onKeyDown = [this](int keyCode, int shiftMask) { browserKeyDown(keyCode, shiftMask); };
    m_main.onKeyUp = [this](int keyCode, int shiftMask) { browserKeyUp(keyCode, shiftMask); };
}

void BrowserInput::startTimer(ui::Timer& timer) {
    m_repeatTimers.start(timer);
}

void BrowserInput::stopKeepFocus() {
    m_main.timkeepfocus().setEnabled(false);
}

void BrowserInput::shiftDown(int) {
    m_browsing.shiftHeld = true;
}

void BrowserInput::infoDown(int) {
    stopKeepFocus();
    callHook(m_previewHooks.KillExtras);
    if (m_browsing.shiftHeld) {
        startScreensaverNow();
    } else {
        callHook(m_browserHooks.showInfo);
    }
}

void BrowserInput::configDown(int) {
    stopKeepFocus();
    callHook(m_browserHooks.showMenu);
}

void BrowserInput::searchDown(int) {
    if (m_browsing.shiftHeld) {
        m_soundKeys.toggleSound();
        return;
    }
    stopKeepFocus();
    m_searchForm.open();
}

void BrowserInput::exitDown(int) {
    callHook(m_browserHooks.exitWithSound, ExitSource::Key);
}

void BrowserInput::upDown(int) {
    if (m_browsing.shiftHeld) {
        m_soundKeys.UpVolume();
    } else {
        startTimer(m_main.timUp());
    }
}

void BrowserInput::downDown(int) {
    if (m_browsing.shiftHeld) {
        m_soundKeys.DownVolume();
    } else {
        startTimer(m_main.timdown());
    }
}

void BrowserInput::nextPathDown(int) {
    startTimer(m_main.timNp());
}

void BrowserInput::prevPathDown(int) {
    startTimer(m_main.timPp());
}

void BrowserInput::pageKeyDown(int shiftMask, ui::Timer& timer, Artwork::Kind artwork) {
    if (shiftMask == 0) {
        startTimer(timer);
        return;
    }
    m_navigation.letterAnchorRow = m_navigation.highlightedRow();
    // As a click on that artwork box: the panel opens on the box's page.
    m_browsing.infoPage = zoomPageFor(artwork).value_or(0);
    stopKeepFocus();
    callHook(m_browserHooks.showInfo);
}

void BrowserInput::nextPageDown(int shiftMask) {
    pageKeyDown(shiftMask, m_main.timright(), Artwork::Kind::Flyer);
}

void BrowserInput::prevPageDown(int shiftMask) {
    pageKeyDown(shiftMask, m_main.timleft(), Artwork::Kind::Cabinet);
}

void BrowserInput::selectDown(int) {
    if (m_browsing.shiftHeld) {
        m_navigation.RandomIt();
    } else if (!m_browsing.launchBusy) {
        callHook(m_browserHooks.runEmu);
    }
}

void BrowserInput::favouriteDown() {
    if (!m_browsing.shiftHeld) {
        callHook(m_browserHooks.toggleFavourite);
    }
}

void BrowserInput::browserKeyDown(int keyCode, int shiftMask) {
    m_main.timScr().setEnabled(false);
    if (m_settings.pulseHighlight) {
        m_highlightHold.holdHighlight();
    }
    const KeyBindings& keys = m_keys;
    if (stopsPreviews(keys, keyCode)) {
        callHook(m_previewHooks.KillExtras);
        if (!m_previewsStoppedAt) {
            m_previewsStoppedAt = highlight();
        }
    }
    struct KeyRow {
        int KeyBindings::*binding;
        void (BrowserInput::*action)(int shiftMask);
    };
    // In this order the first match acts, so of two actions sharing a key only the first works.
    static constexpr KeyRow kKeyRows[] = {
        {&KeyBindings::shiftKey, &BrowserInput::shiftDown},
        {&KeyBindings::infoKey, &BrowserInput::infoDown},
        {&KeyBindings::configKey, &BrowserInput::configDown},
        {&KeyBindings::searchKey, &BrowserInput::searchDown},
        {&KeyBindings::exitKey, &BrowserInput::exitDown},
        {&KeyBindings::upKey, &BrowserInput::upDown},
        {&KeyBindings::downKey, &BrowserInput::downDown},
        {&KeyBindings::nextPathKey, &BrowserInput::nextPathDown},
        {&KeyBindings::prevPathKey, &BrowserInput::prevPathDown},
        {&KeyBindings::nextPageKey, &BrowserInput::nextPageDown},
        {&KeyBindings::prevPageKey, &BrowserInput::prevPageDown},
    };
    for (const KeyRow& row : kKeyRows) {
        if (keyCode == keys.*row.binding) {
            (this->*row.action)(shiftMask);
            return;
        }
    }
    if (keyCode == kKeyFive) {
        return;
    }
    if (keyCode == keys.selectKey) {
        selectDown(shiftMask);
    } else if (m_settings.historyDirectories && keyCode == keys.favouriteKey) {
        favouriteDown();
    }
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
    m_repeatTimers.stopAll();
    if (m_previewsStoppedAt == highlight()) {
        m_navigation.redraw();
    }
    m_previewsStoppedAt.reset();
    restartIdleCountdown();
    notePosition();
}

void BrowserInput::restartIdleCountdown() {
    m_main.timScr().setEnabled(true);
    m_bookKeeping.idleCountdown = m_bookKeeping.idleDelay;
}

// The countdown's own tick sees 1, counts down to 0 and starts the screensaver.
void BrowserInput::startScreensaverNow() {
    m_bookKeeping.idleCountdown = 1;
    callHook(m_browserHooks.idleTick);
}

std::pair<int, int> BrowserInput::highlight() const {
    return {m_browsing.selection.directory(), m_navigation.highlightedRow()};
}

void BrowserInput::notePosition() {
    m_bookKeeping.savedRow = m_navigation.highlightedRow();
    m_bookKeeping.savedDirectory = m_browsing.selection.directory();
}

} // namespace arv::frontend
