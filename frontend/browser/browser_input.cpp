// The browser's keys: the key-down table with the functions of the shift key, and the
// key-up that ends every repeat and notes the position for saving.
#include "frontend/browser/browser_input.h"

#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/highlight_hold.h"
#include "frontend/browser/navigation.h"
#include "frontend/launcher/exit_sequence.h"
#include "frontend/media/sound_keys.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

// The 5 key of the main keyboard never reaches the select row, whatever select is bound to.
constexpr int kKeyFive = 53;

constexpr const char* kRepeatTimers[] = {"timdown",  "timUp", "timleft",
                                         "timright", "timNp", "timPp"};

void startTimer(FrontEnd& frontEnd, const char* name) {
    frontEnd.main.timer(name).setEnabled(true);
}

void stopKeepFocus(FrontEnd& frontEnd) {
    frontEnd.main.timer("timkeepfocus").setEnabled(false);
}

void shiftDown(FrontEnd& frontEnd, int) {
    frontEnd.shiftHeld = true;
}

void infoDown(FrontEnd& frontEnd, int) {
    stopKeepFocus(frontEnd);
    callHook(frontEnd.browserHooks.KillExtras);
    if (frontEnd.shiftHeld) {
        startScreensaverNow(frontEnd);
    } else {
        callHook(frontEnd.browserHooks.showInfo);
    }
}

void configDown(FrontEnd& frontEnd, int) {
    stopKeepFocus(frontEnd);
    callHook(frontEnd.browserHooks.showMenu);
}

void searchDown(FrontEnd& frontEnd, int) {
    if (frontEnd.shiftHeld) {
        toggleSound(frontEnd);
        return;
    }
    stopKeepFocus(frontEnd);
    frontEnd.searchForm.open();
}

void exitDown(FrontEnd& frontEnd, int) {
    exitWithSound(frontEnd, ExitSource::Key);
}

void upDown(FrontEnd& frontEnd, int) {
    if (frontEnd.shiftHeld) {
        UpVolume(frontEnd);
    } else {
        startTimer(frontEnd, "timUp");
    }
}

void downDown(FrontEnd& frontEnd, int) {
    if (frontEnd.shiftHeld) {
        DownVolume(frontEnd);
    } else {
        startTimer(frontEnd, "timdown");
    }
}

void nextPathDown(FrontEnd& frontEnd, int) {
    startTimer(frontEnd, "timNp");
}

void prevPathDown(FrontEnd& frontEnd, int) {
    startTimer(frontEnd, "timPp");
}

// With any modifier held the page keys open the information panel on a large picture, as a
// click on that artwork box does.
void pageKeyDown(FrontEnd& frontEnd, int shiftMask, const char* timer, const char* artwork) {
    if (shiftMask == 0) {
        startTimer(frontEnd, timer);
        return;
    }
    frontEnd.navigation.letterAnchorRow = highlightedRow(frontEnd);
    if (const auto& click = frontEnd.main.control(artwork).onClick) {
        click();
    }
}

void nextPageDown(FrontEnd& frontEnd, int shiftMask) {
    pageKeyDown(frontEnd, shiftMask, "timright", "flyer");
}

void prevPageDown(FrontEnd& frontEnd, int shiftMask) {
    pageKeyDown(frontEnd, shiftMask, "timleft", "cabinet");
}

void selectDown(FrontEnd& frontEnd, int) {
    if (frontEnd.shiftHeld) {
        RandomIt(frontEnd);
    } else if (!frontEnd.launchBusy) {
        callHook(frontEnd.browserHooks.runEmu);
    }
}

struct KeyRow {
    int KeyBindings::*binding;
    void (*action)(FrontEnd& frontEnd, int shiftMask);
};

// In this order the first match acts, so of two actions sharing a key only the first works.
constexpr KeyRow kKeyRows[] = {
    {&KeyBindings::shiftKey, shiftDown},       {&KeyBindings::infoKey, infoDown},
    {&KeyBindings::configKey, configDown},     {&KeyBindings::searchKey, searchDown},
    {&KeyBindings::exitKey, exitDown},         {&KeyBindings::upKey, upDown},
    {&KeyBindings::downKey, downDown},         {&KeyBindings::nextPathKey, nextPathDown},
    {&KeyBindings::prevPathKey, prevPathDown}, {&KeyBindings::nextPageKey, nextPageDown},
    {&KeyBindings::prevPageKey, prevPageDown},
};

bool stopsPreviews(const KeyBindings& keys, int keyCode) {
    return keyCode == keys.upKey || keyCode == keys.downKey || keyCode == keys.nextPageKey ||
           keyCode == keys.prevPageKey || keyCode == keys.searchKey;
}

} // namespace

void browserKeyDown(FrontEnd& frontEnd, int keyCode, int shiftMask) {
    frontEnd.main.timer("timScr").setEnabled(false);
    if (frontEnd.settings.pulseHighlight) {
        holdHighlight(frontEnd);
    }
    const KeyBindings& keys = frontEnd.keys;
    if (stopsPreviews(keys, keyCode)) {
        callHook(frontEnd.browserHooks.KillExtras);
    }
    for (const KeyRow& row : kKeyRows) {
        if (keyCode == keys.*row.binding) {
            row.action(frontEnd, shiftMask);
            return;
        }
    }
    if (keyCode != kKeyFive && keyCode == keys.selectKey) {
        selectDown(frontEnd, shiftMask);
    }
}

void browserKeyUp(FrontEnd& frontEnd, int keyCode, int) {
    resumePulse(frontEnd, PreviewCheck::VideoAnd3d);
    MainForm& main = frontEnd.main;
    if (keyCode == frontEnd.keys.shiftKey) {
        frontEnd.shiftHeld = false;
        ui::Control& status = main.control("lblStatus");
        status.setText("");
        status.setVisible(false);
    }
    for (const char* timer : kRepeatTimers) {
        main.timer(timer).setEnabled(false);
    }
    restartIdleCountdown(frontEnd);
    notePosition(frontEnd);
}

void restartIdleCountdown(FrontEnd& frontEnd) {
    frontEnd.main.timer("timScr").setEnabled(true);
    frontEnd.bookKeeping.idleCountdown = frontEnd.bookKeeping.idleDelay;
}

// The countdown's own tick sees 1, counts down to 0 and starts the screensaver.
void startScreensaverNow(FrontEnd& frontEnd) {
    frontEnd.bookKeeping.idleCountdown = 1;
    if (const auto& tick = frontEnd.main.timer("timScr").onTick) {
        tick();
    }
}

void notePosition(FrontEnd& frontEnd) {
    frontEnd.bookKeeping.savedRow = highlightedRow(frontEnd);
    frontEnd.bookKeeping.savedDirectory = frontEnd.currentDirectory;
}

} // namespace arv::frontend
