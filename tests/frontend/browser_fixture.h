// The front end started on cached directory lists with a text list of 11 rows, for tests
// that drive the browser with keys, the mouse and the joystick.
#pragma once

#include <string>
#include <vector>

#include "frontend/browser/navigation.h"
#include "tests/frontend/front_end_fixture.h"
#include "tests/support/test_skin.h"

namespace arv::test {

class BrowserTest : public FrontEndTest {
protected:
    // Writes one cached list per directory with these titles, and a skin whose list area
    // holds 11 rows, then starts and runs until the browser has the screen. `settings` is
    // the whole arvello.ini.
    frontend::FrontEndParts& startBrowsing(const std::vector<std::vector<std::string>>& directories,
                                           const std::string& settings = "") {
        writeBrowsingFiles(directories, settings);
        frontend::FrontEndParts& frontEnd = start();
        watchHooks(frontEnd);
        runFor(100);
        return frontEnd;
    }

    void writeBrowsingFiles(const std::vector<std::vector<std::string>>& directories,
                            const std::string& settings) {
        std::string dirs = "[Dirs]\r\nroms=roms\r\nPrimary Artwork Dir=art\r\n"
                           "Additional AW Dirs=\r\n[STARTVD]\r\n";
        for (std::size_t d = 0; d < directories.size(); ++d) {
            dirs += "[PATH]\r\nlogo=\r\nname=Directory " + std::to_string(d) +
                    "\r\nclones=1\r\nentries:5=MAME\r\nfilters:\r\n";
            std::string rows;
            for (const std::string& title : directories[d]) {
                rows += "rom|" + title + "|1981|Maker|rom|MAME|Maze|0.30|0|good|raster|joy||\r\n";
            }
            writeFile("lists/ " + std::to_string(d) + ".lst", rows);
        }
        writeFile("dirs.ini", dirs + "[/STARTVD]\r\n");
        writeFile("arvello.ini", settings);
        // Effects a millisecond long, so the move and command sounds can be counted.
        writeFile("themes/Arvello/pop.mp3", "p");
        writeFile("themes/Arvello/com.mp3", "c");
        // No artwork boxes, and a list area of 11 rows.
        writeFile("themes/Arvello/skin.ini", TestSkin{}.text());
    }

    // Counts the launches, move and command sounds and information panel openings.
    void watchHooks(frontend::FrontEndParts& frontEnd) {
        frontEnd.browserHooks.runEmu = [this] { ++launches; };
        frontEnd.browserHooks.showInfo = [this] { ++infoOpenings; };
        countSounds();
    }
    void countSounds() {
        mpFX.onPlay = [this](const std::string& file) {
            if (file.ends_with("pop.mp3")) {
                ++moveSounds;
            } else if (file.ends_with("com.mp3")) {
                ++commandSounds;
            }
        };
    }

    static std::vector<std::string> numberedTitles(int count) {
        std::vector<std::string> titles;
        for (int row = 0; row < count; ++row) {
            titles.push_back("Game " + std::to_string(1000 + row));
        }
        return titles;
    }

    void keyDown(int keyCode, int shiftMask = 0) { desktop.keyDown(keyCode, shiftMask); }
    void keyUp(int keyCode, int shiftMask = 0) { desktop.keyUp(keyCode, shiftMask); }
    // Holds a key for a while on the virtual clock.
    void press(int keyCode, ui::Milliseconds holdMs, int shiftMask = 0) {
        keyDown(keyCode, shiftMask);
        runFor(holdMs);
        keyUp(keyCode, shiftMask);
    }
    // Holds a key while the keyboard repeats it every 30 ms, as a window system does.
    void pressRepeating(int keyCode, ui::Milliseconds holdMs) {
        constexpr ui::Milliseconds kRepeatEvery = 30;
        keyDown(keyCode);
        for (ui::Milliseconds held = kRepeatEvery; held <= holdMs; held += kRepeatEvery) {
            runFor(kRepeatEvery);
            desktop.keyRepeated(keyCode, 0);
        }
        runFor(holdMs % kRepeatEvery);
        keyUp(keyCode);
    }
    int row(const frontend::FrontEndParts& frontEnd) const {
        return frontEnd.navigation.highlightedRow();
    }

    int launches = 0;
    int moveSounds = 0;
    int infoOpenings = 0;
    int commandSounds = 0;
};

} // namespace arv::test
