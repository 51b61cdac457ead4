// The script driver against a real desktop and event loop on a virtual clock: reading the
// script, waits, keys with held modifiers, nested waits, mouse targets, dumps and quit.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/form.h"
#include "platform/ui/script_driver.h"
#include "tests/support/fake_desktop.h"
#include "tests/support/temp_folder.h"

namespace arv::ui {
namespace {

// fromText returns null and sets an error that starts with "script line N: " and ends with the
// offending line. Blank and "#" lines still count toward N, a trailing \r is removed from the
// quoted line, a fractional wait is refused, a joy axis of 70000 is out of range while 65535 is
// accepted elsewhere, and a date such as 2/30 that does not exist is refused.
TEST(ScriptParseTest, UnreadableLineIsReportedWithNumberAndText) {
    struct Case {
        const char* script;
        const char* expected; // how the message starts
        const char* line;     // the offending line, which ends the message
    };
    const Case cases[] = {
        {"wait 10\nwiat 10\n", "script line 2: unknown command \"wiat\"", "wiat 10"},
        {"# setup\n\n  wait\n", "script line 3: wait needs", "wait"},
        {"wait ten", "script line 1: wait needs", "wait ten"},
        {"wait 10.5", "script line 1: wait needs", "wait 10.5"},
        {"wait 10\r\nkey down\r\nquit\r\n", "script line 2: key needs", "key down"},
        {"key down 38 meta", "script line 1: key needs", "key down 38 meta"},
        {"key press 38", "script line 1: key needs", "key press 38"},
        {"mouse click left Main", "script line 1: mouse needs", "mouse click left Main"},
        {"mouse click left Main.ll(x)", "script line 1: mouse needs",
         "mouse click left Main.ll(x)"},
        {"wait 5\nmouse click left Main.ll(3\nquit", "script line 2: mouse needs",
         "mouse click left Main.ll(3"},
        {"mouse click wheel Main.ll", "script line 1: mouse needs", "mouse click wheel Main.ll"},
        {"mouse move 10", "script line 1: mouse move needs", "mouse move 10"},
        {"mouse click left @10", "script line 1: mouse needs", "mouse click left @10"},
        {"mouse click left @10,y", "script line 1: mouse needs", "mouse click left @10,y"},
        {"joy 70000 0 0", "script line 1: joy needs", "joy 70000 0 0"},
        {"dump", "script line 1: dump needs a path", "dump"},
        {"quit now", "script line 1: quit takes nothing", "quit now"},
        {"type", "script line 1: type needs the text", "type"},
        {"date 2/30/2026", "script line 1: date needs a day written MM/DD/YYYY", "date 2/30/2026"},
        {"date 12/25/2026 now", "script line 1: date needs", "date 12/25/2026 now"},
        {"type caf\xe9", "script line 1: type cannot type the character", "type caf\xe9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::string error;
        EXPECT_EQ(ScriptDriver::fromText(c.script, {}, &error), nullptr);
        // rfind with a start position of 0 only matches at the start, so a result of 0 means the
        // error begins with the expected text.
        EXPECT_EQ(error.rfind(c.expected, 0), 0u) << error;
        const std::string line = c.line;
        // Checking that the error is longer than the line ensures some text comes before it, and
        // the compare then checks that the error ends with the line.
        EXPECT_TRUE(error.size() > line.size() &&
                    error.compare(error.size() - line.size(), line.size(), line) == 0)
            << error;
    }
}

class ScriptDriverTest : public test::TempFolderTest, protected test::FakeDesktop {
protected:
    Form main{desktop, "Main"};
    std::ostringstream errors;
    std::vector<std::string> keys;

    // The form is given a size and shown so key events reach it. Each key is recorded as
    // direction, code/mask and the clock time.
    void SetUp() override {
        test::TempFolderTest::SetUp();
        main.move(0, 0, 15360, 11520);
        main.show();
        main.onKeyDown = [&](int code, int mask) { record("down", code, mask); };
        main.onKeyUp = [&](int code, int mask) { record("up", code, mask); };
    }

    // For example, "down 38/3 @0" is key 38 going down with mask 3 at time 0.
    void record(const char* what, int code, int mask) {
        keys.push_back(std::string(what) + " " + std::to_string(code) + "/" + std::to_string(mask) +
                       " @" + std::to_string(clock.now()));
    }

    int run(const std::string& script, ScriptHooks hooks = {}) {
        return runOn(loop, script, std::move(hooks));
    }

    // errors is always hooked so that run-time errors can be checked. A driver that failed to read
    // gives -1 after the test has already failed. The event source is cleared after the run
    // because the driver is destroyed when this function returns.
    int runOn(EventLoop& eventLoop, const std::string& script, ScriptHooks hooks = {}) {
        hooks.errors = &errors;
        std::string error;
        auto driver = ScriptDriver::fromText(script, std::move(hooks), &error);
        EXPECT_NE(driver, nullptr) << error;
        if (!driver) {
            return -1;
        }
        eventLoop.setEventSource(driver.get());
        const int status = eventLoop.run();
        eventLoop.setEventSource(nullptr);
        return status;
    }
};

TEST_F(ScriptDriverTest, WaitRunsEveryTimerThatFallsDue) {
    int ticks = 0;
    main.addTimer("timhigh", 5, true).onTick = [&] { ++ticks; };
    EXPECT_EQ(run("wait 100\n"), 0);
    // A 5 ms timer over 100 ms falls due at 5, 10 and so on up to 100, which is 20 ticks, and the
    // clock stops at exactly 100.
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(clock.now(), 100);
}

// From the expected masks, 16 or the word shift gives 1, 17 gives 2 and alt gives 4. A key going
// down counts itself: "down 16" gives 1 and "down 38 alt" with 16 and 17 held gives 1 + 2 + 4 = 7.
// A key going up no longer counts, so "up 16" leaves 2, and a word such as shift applies only to
// its own line.
TEST_F(ScriptDriverTest, HeldModifierKeysJoinTheMask) {
    const char* script = "key down 16\n"
                         "key down 17\n"
                         "key down 38\n"
                         "key down 38 alt\n"
                         "key up 16\n"
                         "key down 40\n"
                         "key up 17\n"
                         "key down 40 shift\n"
                         "key repeat 40 shift\n"
                         "key up 40\n";
    EXPECT_EQ(run(script), 0);
    const std::vector<std::string> expected = {
        "down 16/1 @0", "down 17/3 @0", "down 38/3 @0", "down 38/7 @0", "up 16/2 @0",
        "down 40/2 @0", "up 17/0 @0",   "down 40/1 @0", "down 40/1 @0", "up 40/0 @0"};
    EXPECT_EQ(keys, expected);
}

// Each character is a press and release of its key; Shift goes down around a capital unless a
// held Shift already gives it.
TEST_F(ScriptDriverTest, TypePressesTheKeysOfEachCharacter) {
    // Letters use one code for both cases, so a and B are both pressed as their letter's key.
    // Because 16 is held around C, no extra Shift presses are added. The text of the last line
    // comes out as "1!" with no space press, and "!" is key 49 typed with Shift.
    EXPECT_EQ(run("type a B\nkey down 16\ntype C\nkey up 16\ntype  1!\n"), 0);
    const std::vector<std::string> expected = {
        "down 65/0 @0", "up 65/0 @0", "down 32/0 @0", "up 32/0 @0",   "down 16/1 @0",
        "down 66/1 @0", "up 66/1 @0", "up 16/0 @0",   "down 16/1 @0", "down 67/1 @0",
        "up 67/1 @0",   "up 16/0 @0", "down 49/0 @0", "up 49/0 @0",   "down 16/1 @0",
        "down 49/1 @0", "up 49/1 @0", "up 16/0 @0"};
    EXPECT_EQ(keys, expected);
}

TEST_F(ScriptDriverTest, TypeFillsTheFocusedTextBox) {
    Control& box = main.addControl("txtPath", ControlKind::TextBox);
    box.move(0, 0, 3000, 300);
    main.setActiveControl(&box);
    main.setControlsTakeKeys(true);
    // With the text box focused and controls taking keys, the characters go into the box. The
    // caret ends at 10, the length of "D:\Art Dir".
    EXPECT_EQ(run("type D:\\Art Dir\n"), 0);
    EXPECT_EQ(box.text(), "D:\\Art Dir");
    EXPECT_EQ(box.caret(), 10);
}

// A handler waiting with waitFor() takes the script's next lines itself: the `wait` lets
// the awaited alarm fire, and the script then goes on in the outer loop.
TEST_F(ScriptDriverTest, LaterWaitEndsANestedWait) {
    // The handler for key 13 schedules an alarm 50 ms later and waits for it inside the handler.
    // The script's "wait 100" runs within that nested wait, so the wait ends at 50 and key 38
    // arrives at 100 back in the outer loop.
    Milliseconds waitEndedAt = -1;
    main.onKeyDown = [&](int code, int mask) {
        record("down", code, mask);
        if (code != 13) {
            return;
        }
        bool soundEnded = false;
        loop.scheduleAt(clock.now() + 50, [&] { soundEnded = true; });
        loop.waitFor([&] { return soundEnded; });
        waitEndedAt = clock.now();
    };
    EXPECT_EQ(run("key down 13\nwait 100\nkey down 38\n"), 0);
    EXPECT_EQ(waitEndedAt, 50);
    const std::vector<std::string> expected = {"down 13/0 @0", "down 38/0 @100"};
    EXPECT_EQ(keys, expected);
}

TEST_F(ScriptDriverTest, QuitStopsBeforeLaterLines) {
    // The status is 0, and the key after quit is never sent.
    EXPECT_EQ(run("key down 38\nquit\nkey down 40\n"), 0);
    const std::vector<std::string> expected = {"down 38/0 @0"};
    EXPECT_EQ(keys, expected);
}

TEST_F(ScriptDriverTest, MouseReachesTheNamedControl) {
    std::vector<std::string> events;
    // Two controls share the name ll, one without an index and one with index 3, and a script
    // target with "(3)" must pick the indexed one.
    for (const std::optional<int> index : {std::optional<int>{}, std::optional<int>{3}}) {
        Control& control = main.addControl("ll", ControlKind::Label, index);
        const std::string name = index ? "ll(3)" : "ll";
        // name is captured by value because it is a new local on each pass, while events outlives
        // the loop and is captured by reference.
        control.onMouseDown = [&events, name](const MouseEvent& event) {
            events.push_back(name + " down " + std::to_string(static_cast<int>(event.button)) +
                             "/" + std::to_string(event.shiftMask));
        };
        control.onClick = [&events, name] { events.push_back(name + " click"); };
        control.onDblClick = [&events, name] { events.push_back(name + " dblclick"); };
    }
    EXPECT_EQ(run("mouse click left Main.ll(3)\n"
                  "key down 17\n"
                  "mouse down right Main.ll\n"
                  "wait 1000\n"
                  "mouse dblclick middle Main.ll\n"),
              0);
    // Buttons come through as left 1, right 2 and middle 4, and the held 17 gives mask 2. A "down"
    // produces only a mouse-down, and a "dblclick" produces a down, a click and a double-click.
    const std::vector<std::string> expected = {"ll(3) down 1/0", "ll(3) click", "ll down 2/2",
                                               "ll down 4/2",    "ll click",    "ll dblclick"};
    EXPECT_EQ(events, expected);
}

// A point names a physical pixel: on a screen turned half round, the picture's top left
// corner is at the screen's bottom right.
TEST_F(ScriptDriverTest, MouseAtAPointReachesTheControlDrawnThere) {
    desktop.setScreenSize(1024, 768);
    desktop.setRotation(ScreenRotation::Half);
    std::vector<std::string> events;
    Control& corner = main.addControl("ll", ControlKind::Label, 0);
    corner.move(0, 0, 1500, 300);
    corner.onClick = [&events] { events.push_back("ll(0) click"); };
    corner.onDblClick = [&events] { events.push_back("ll(0) dblclick"); };
    EXPECT_EQ(run("mouse click left @1020,760\n"
                  "mouse dblclick left @1000,750\n"
                  "mouse click left @5,5\n"),
              0);
    const std::vector<std::string> expected = {"ll(0) click", "ll(0) click", "ll(0) dblclick"};
    EXPECT_EQ(events, expected);
}

TEST_F(ScriptDriverTest, UnknownMouseTargetEndsTheRunWithAnError) {
    struct Case {
        const char* target;
        const char* message;
    };
    const Case cases[] = {{"Mian.ll", "no form Mian"},
                          {"Main.ll(4)", "no control Main.ll(4)"},
                          {"Main.list1", "no control Main.list1"}};
    main.addControl("ll", ControlKind::Label, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        errors.str("");
        keys.clear();
        const std::string line = std::string("mouse click left ") + c.target;
        EventLoop caseLoop(desktop, clock);
        EXPECT_EQ(runOn(caseLoop, "wait 1\n" + line + "\nkey down 38\n"), kScriptErrorStatus);
        EXPECT_NE(errors.str().find("script line 2: "), std::string::npos) << errors.str();
        EXPECT_NE(errors.str().find(c.message), std::string::npos) << errors.str();
        EXPECT_NE(errors.str().find(line), std::string::npos) << errors.str();
        EXPECT_TRUE(keys.empty());
    }
}

TEST_F(ScriptDriverTest, JoystickDumpAndShotGoThroughTheHooks) {
    ScriptJoystick joystick;
    EXPECT_FALSE(joystick.state().connected);
    std::vector<std::string> saved;
    ScriptHooks hooks;
    hooks.joystick = [&](const JoystickState& state) { joystick.set(state); };
    hooks.dump = [&](const std::string& path, std::string*) {
        saved.push_back("dump " + path + " @" + std::to_string(clock.now()));
        return true;
    };
    hooks.shot = [&](const std::string& path, std::string* error) {
        saved.push_back("shot " + path);
        *error = "disk full";
        return false;
    };
    EXPECT_EQ(run("joy 0 65535 5\nwait 30\ndump out/a b.json\nshot s.png\nkey down 38\n", hooks),
              kScriptErrorStatus);
    EXPECT_TRUE(joystick.state().connected);
    EXPECT_EQ(joystick.state().x, 0);
    EXPECT_EQ(joystick.state().y, 65535);
    EXPECT_EQ(joystick.state().buttons, 5u);
    const std::vector<std::string> expected = {"dump out/a b.json @30", "shot s.png"};
    EXPECT_EQ(saved, expected);
    EXPECT_NE(errors.str().find("script line 4: cannot write s.png: disk full"), std::string::npos)
        << errors.str();
    EXPECT_TRUE(keys.empty());
}

TEST_F(ScriptDriverTest, OpeningDatesHoldFromTheStartAndLaterOnesWhenReached) {
    std::vector<std::string> dates;
    ScriptHooks hooks;
    hooks.date = [&](const CalendarDate& date) {
        dates.push_back(monthDayYear(date) + " @" + std::to_string(clock.now()));
    };
    hooks.errors = &errors;
    auto driver = ScriptDriver::fromText("# holidays\ndate 12/25/2026\ndate 10/31/2026\nwait 10\n"
                                         "date 02/29/2028\n",
                                         hooks);
    ASSERT_NE(driver, nullptr);
    // Dates before the first wait are applied here at time 0, and the comment line is skipped.
    // Running the loop applies only the later date, at 10, so the list ends with three entries.
    driver->applyOpeningDates();
    EXPECT_EQ(dates, (std::vector<std::string>{"12/25/2026 @0", "10/31/2026 @0"}));
    loop.setEventSource(driver.get());
    EXPECT_EQ(loop.run(), 0);
    loop.setEventSource(nullptr);
    EXPECT_EQ(dates.back(), "02/29/2028 @10");
    EXPECT_EQ(dates.size(), 3u);
}

TEST_F(ScriptDriverTest, DumpWithoutHookWritesSceneAndMessages) {
    main.addControl("ll", ControlKind::Label, 3).setText("Pac-Man");
    loop.post([&] { desktop.messageBox("Disk full"); });
    // With no dump hook, the driver writes the scene file itself. The posted message box appears
    // in state under messages, and timeMs is 20 after the wait.
    EXPECT_EQ(run("wait 20\ndump " + path("scene.json") + "\n"), 0);
    const std::string scene = readFile("scene.json");
    EXPECT_EQ(scene.rfind("{\"timeMs\":20,\"forms\":[{\"name\":\"Main\"", 0), 0u) << scene;
    EXPECT_NE(scene.find("\"text\":\"Pac-Man\""), std::string::npos) << scene;
    EXPECT_NE(scene.find("\"state\":{\"messages\":[\"Disk full\"]}}"), std::string::npos) << scene;
}

} // namespace
} // namespace arv::ui
