// Forms and the desktop: load and show, activation and focus order, z-order, control arrays,
// lookups by name and mouse delivery.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "tests/support/fake_desktop.h"

namespace arv::ui {
namespace {

class FormTest : public ::testing::Test, protected test::FakeDesktop {
protected:
    // Records every focus and activation event of a form as "Name:event".
    void record(Form& form) {
        // Handlers capture the form by reference, so a recorded form must outlive any event it can
        // still raise.
        form.onLoad = [this, &form] { events.push_back(form.name() + ":load"); };
        form.onActivate = [this, &form] { events.push_back(form.name() + ":activate"); };
        form.onDeactivate = [this, &form] { events.push_back(form.name() + ":deactivate"); };
        form.onGotFocus = [this, &form] { events.push_back(form.name() + ":gotfocus"); };
        form.onLostFocus = [this, &form] { events.push_back(form.name() + ":lostfocus"); };
        form.onUnload = [this, &form] { events.push_back(form.name() + ":unload"); };
    }

    std::vector<std::string> events;
};

TEST_F(FormTest, ActivationAndFocusFollowTheWindowSystemOrder) {
    Form main(desktop, "Main");
    Form menu(desktop, "frmMenu");
    record(main);
    record(menu);

    main.show();
    menu.show();
    menu.hide();
    main.setFocus();
    menu.unload();

    // Showing frmMenu loads it, then Main loses focus and deactivates before frmMenu activates;
    // hiding it hands activation back to Main, setFocus on the already active Main adds nothing,
    // and unloading the hidden frmMenu raises only its unload.
    const std::vector<std::string> expected = {
        "Main:load",         "Main:activate",      "Main:gotfocus",    "frmMenu:load",
        "Main:lostfocus",    "Main:deactivate",    "frmMenu:activate", "frmMenu:gotfocus",
        "frmMenu:lostfocus", "frmMenu:deactivate", "Main:activate",    "Main:gotfocus",
        "frmMenu:unload",
    };
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(main.active());
    EXPECT_FALSE(menu.loaded());
}

TEST_F(FormTest, ZOrderPutsShownFormsInFrontAndSendToBackBehind) {
    Form background(desktop, "background");
    Form main(desktop, "Main");
    Form blanker(desktop, "blanker");
    // background goes in front of blanker and is then sent behind it, Main is shown in front of
    // both, and bringToFront lifts blanker above Main, leaving background, Main, blanker from back
    // to front.
    blanker.show();
    background.show();
    background.sendToBack();
    main.show();
    blanker.bringToFront();

    EXPECT_LT(desktop.zOf(background), desktop.zOf(main));
    EXPECT_LT(desktop.zOf(main), desktop.zOf(blanker));
    // A form never loaded has no place in the z-order and reports -1.
    EXPECT_EQ(desktop.zOf(Form(desktop, "never loaded")), -1);
}

TEST_F(FormTest, ControlArraysAreCreatedAndDestroyedAtRunTime) {
    Form main(desktop, "Main");
    for (int k = 0; k < 3; ++k) {
        main.addControl("ll", ControlKind::Label, k).setText("row " + std::to_string(k));
    }
    // Same name but no index; the death test below shows that a lookup without an index does not
    // match array members, so findControl("ll") below finds this one.
    main.addControl("ll", ControlKind::Label);
    main.removeControl("ll", 1);

    EXPECT_EQ(main.control("ll", 2).text(), "row 2");
    EXPECT_EQ(main.findControl("ll", 1), nullptr);
    EXPECT_NE(main.findControl("ll"), nullptr);
    // Four added and one removed leave three, and ll(2) keeps its text after ll(1) goes.
    EXPECT_EQ(main.controls().size(), 3u);
}

TEST_F(FormTest, FindTimerToleratesAMissingName) {
    Form main(desktop, "Main");
    Timer& timhigh = main.addTimer("timhigh", 5, false);
    EXPECT_EQ(main.findTimer("timhigh"), &timhigh);
    // findTimer answers null for an unknown name, where timer() ends the program, as the death
    // test shows.
    EXPECT_EQ(main.findTimer("timlow"), nullptr);
}

using FormDeathTest = FormTest;

TEST_F(FormDeathTest, LookupOfAMissingNameStopsTheProgramNamingFormAndName) {
    enum class Lookup { Control, Timer };
    struct Case {
        Lookup lookup;
        const char* name;
        std::optional<int> index;
        const char* message; // a regular expression for the line on standard error
    };
    const Case cases[] = {
        {Lookup::Control, "list1", {}, R"re(form "Main" has no control "list1")re"},
        {Lookup::Control, "ll", 3, R"re(form "Main" has no control "ll\(3\)")re"},
        {Lookup::Control, "ll", {}, R"re(form "Main" has no control "ll")re"},
        {Lookup::Timer, "timlow", {}, R"re(form "Main" has no timer "timlow")re"},
    };
    Form main(desktop, "Main");
    for (int k = 0; k < 3; ++k) {
        main.addControl("ll", ControlKind::Label, k);
    }
    main.addTimer("timhigh", 5, false);
    // EXPECT_DEATH runs each lookup in a child process, so one fixture serves every case; the
    // message must match what that child writes to standard error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        if (c.lookup == Lookup::Control) {
            // An empty index means a lookup without one; with ll(0) to ll(2) present, both plain
            // "ll" and ll(3) still fail.
            EXPECT_DEATH(main.control(c.name, c.index), c.message);
        } else {
            EXPECT_DEATH(main.timer(c.name), c.message);
        }
    }
}

TEST_F(FormTest, SelfSizingLabelTakesItsTextSize) {
    Form main(desktop, "Main");
    Control& label = main.addControl("lblStatus", ControlKind::Label);
    label.setAutoSize(true);
    label.setText("Loading");
    EXPECT_DOUBLE_EQ(label.width(), 700);
    EXPECT_DOUBLE_EQ(label.height(), 200);
}

TEST_F(FormTest, ButtonsHideTheirAccessKeyMarkAndLabelsShowEveryAmpersand) {
    Form main(desktop, "Main");
    struct Case {
        ControlKind kind;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {ControlKind::Button, "&Next", "Next"},
        {ControlKind::Button, "Save && &Quit", "Save & Quit"},
        {ControlKind::CheckBox, "&Mute", "Mute"},
        {ControlKind::Button, "Trailing &", "Trailing &"},
        {ControlKind::Label, "Tom & Jerry", "Tom & Jerry"},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Control& control = main.addControl("ctl", c.kind, index++);
        control.setText(c.text);
        // text() keeps the string as set; only lines(), the text as shown, drops the mark: one &
        // before a letter goes, && becomes &, a trailing & stays, and a label shows every &.
        EXPECT_EQ(control.text(), c.text);
        EXPECT_EQ(control.lines(), std::vector<std::string>{c.shown});
    }
}

TEST_F(FormTest, WrappedSelfSizingLabelKeepsItsWidthAndTakesTheWrappedHeight) {
    Form main(desktop, "Main");
    Control& label = main.addControl("infoc", ControlKind::Label);
    label.setWidth(1000);
    label.setWordWrap(true);
    label.setAutoSize(true);
    // At 1000 twips a line holds ten characters, so "alpha beta" fits and each longer word stands
    // alone, while the carriage return and line feed force a break before zeta; five lines of 200
    // give the 1000 height.
    label.setText("alpha beta gamma delta epsilon\r\nzeta");
    EXPECT_DOUBLE_EQ(label.width(), 1000);
    EXPECT_EQ(label.lines(),
              (std::vector<std::string>{"alpha beta", "gamma", "delta", "epsilon", "zeta"}));
    EXPECT_DOUBLE_EQ(label.height(), 1000);

    // Widening rewraps: the 16-character "alpha beta gamma" fits in 2000, giving three lines and
    // 600 twips, while the width stays as set.
    label.setWidth(2000);
    EXPECT_EQ(label.lines().size(), 3u) << "alpha beta gamma / delta epsilon / zeta";
    EXPECT_DOUBLE_EQ(label.height(), 600);
}

// Sizes in points, each line as tall as 25 twips a point, so whole points can be checked.
TEST_F(FormTest, ShrinkToFitLabelTakesTheLargestWholePointSizeThatHoldsItsWrappedText) {
    measurer.scaleWithFontSize();
    Form main(desktop, "Main");
    Control& label = main.addControl("lblStatus", ControlKind::Label);
    label.move(0, 0, 4000, 1000);
    label.setWordWrap(true);
    label.setFontFit(FontFit::ShrinkToFit);
    // 16 points is the size given; each new text, size or style is fitted again starting from it.
    label.setFont({"Arial", 16, false});

    label.setText("Loading");
    EXPECT_DOUBLE_EQ(label.font().size, 16) << "what fits keeps the size given";

    // At 14 points the three lines are 1050 twips tall; at 13, 975.
    label.setText("Masterlist Not Found... Please Generate one First");
    // The label is 1000 twips tall from the move above, so 13 is the largest whole size whose
    // three lines fit.
    EXPECT_DOUBLE_EQ(label.font().size, 13);
    EXPECT_EQ(label.lines(), (std::vector<std::string>{"Masterlist Not Found...",
                                                       "Please Generate one", "First"}));
    EXPECT_LE(label.measureText().height, label.height());
    EXPECT_EQ(label.text(), "Masterlist Not Found... Please Generate one First");

    label.setHeight(2000);
    EXPECT_DOUBLE_EQ(label.font().size, 16) << "more room, the size given again";
    label.setBold(true);
    EXPECT_DOUBLE_EQ(label.font().size, 16) << "a style change starts from the size given";
    label.setWidth(100);
    // When no size fits, the size stops at 1 point rather than going lower.
    EXPECT_DOUBLE_EQ(label.font().size, 1) << "nothing fits: the smallest size";
}

TEST_F(FormTest, ImageWithoutStretchTakesThePictureSize) {
    Form main(desktop, "Main");
    Control& image = main.addControl("screen", ControlKind::Image);
    image.move(0, 0, 3000, 3000);
    image.setPicture(std::make_shared<Picture>(20, 10), "snap/pacman.png");
    // Without stretch the 20 × 10 picture sets the size, 300 × 150 twips, 15 twips per pixel,
    // replacing the 3000 × 3000 given by move.
    EXPECT_DOUBLE_EQ(image.width(), 300);
    EXPECT_DOUBLE_EQ(image.height(), 150);

    image.setStretch(true);
    // The box is restored first because the earlier load shrank it; with stretch on, loading keeps
    // the 3000 width.
    image.move(0, 0, 3000, 3000);
    image.setPicture(std::make_shared<Picture>(20, 10), "snap/pacman.png");
    EXPECT_DOUBLE_EQ(image.width(), 3000);
}

// A shape in front, such as a frame drawn around the whole form, takes no clicks.
TEST_F(FormTest, MouseGoesToTheFrontmostControlUnderThePointerThroughShapes) {
    Form main(desktop, "Main");
    main.move(0, 0, 15360, 11520);
    main.show();
    Control& back = main.addControl("screen", ControlKind::Image);
    Control& front = main.addControl("ll", ControlKind::Label, 0);
    // Added last, the frame is frontmost and covers the whole form, yet it must let clicks through
    // to what lies behind.
    Control& frame = main.addControl("shpFrame", ControlKind::Shape);
    back.move(0, 0, 3000, 3000);
    front.move(1500, 1500, 3000, 3000);
    frame.move(0, 0, 15360, 11520);
    std::vector<std::string> clicks;
    back.onClick = [&] { clicks.push_back("screen"); };
    front.onClick = [&] { clicks.push_back("ll"); };
    front.onDblClick = [&] { clicks.push_back("ll:dbl"); };
    frame.onClick = [&] { clicks.push_back("shpFrame"); };
    main.onClick = [&] { clicks.push_back("Main"); };

    // Positions are given in pixels, so twips are divided by the conversion factor; 2000 lies
    // inside both screen (0 to 3000) and ll (1500 to 4500).
    const double insideBoth = 2000.0 / kTwipsPerPixel;
    const double insideBackOnly = 500.0 / kTwipsPerPixel;
    desktop.mouseAt(MouseAction::Down, MouseButton::Left, 0, insideBoth, insideBoth);
    desktop.mouseAt(MouseAction::Up, MouseButton::Left, 0, insideBoth, insideBoth);
    // A second press and release at the same spot raises only the double click, not another click
    // on ll.
    desktop.mouseAt(MouseAction::Down, MouseButton::Left, 0, insideBoth, insideBoth);
    desktop.mouseAt(MouseAction::Up, MouseButton::Left, 0, insideBoth, insideBoth);
    // 500 twips is inside the screen image only, so it gets the click.
    desktop.mouseAt(MouseAction::Down, MouseButton::Left, 0, insideBackOnly, insideBackOnly);
    desktop.mouseAt(MouseAction::Up, MouseButton::Left, 0, insideBackOnly, insideBackOnly);
    const double insideFrameOnly = 9000.0 / kTwipsPerPixel;
    // 9000 twips is covered by the frame alone; the click passes through it to the form itself.
    desktop.mouseAt(MouseAction::Click, MouseButton::Left, 0, insideFrameOnly, insideFrameOnly);

    const std::vector<std::string> expected = {"ll", "ll:dbl", "screen", "Main"};
    EXPECT_EQ(clicks, expected);
}

TEST_F(FormTest, KeysGoToTheActiveFormOnly) {
    Form main(desktop, "Main");
    Form menu(desktop, "frmMenu");
    std::vector<std::string> keys;
    main.onKeyDown = [&](int code, int mask) {
        keys.push_back("Main " + std::to_string(code) + "/" + std::to_string(mask));
    };
    menu.onKeyDown = [&](int code, int) { keys.push_back("frmMenu " + std::to_string(code)); };
    main.show();
    // Main is active, so it gets the key with the shift mask, which the expected list shows as 1.
    desktop.keyDown(40, kShiftMask);
    menu.show();
    desktop.keyDown(27, 0);

    const std::vector<std::string> expected = {"Main 40/1", "frmMenu 27"};
    EXPECT_EQ(keys, expected);
}

// Holding a key that opens a form must not act on the new form with the key's repeats.
TEST_F(FormTest, KeyRepeatsGoOnlyToTheFormThatTookThePress) {
    Form main(desktop, "Main");
    Form menu(desktop, "frmMenu");
    std::vector<std::string> keys;
    main.onKeyDown = [&](int code, int) {
        keys.push_back("Main " + std::to_string(code));
        if (code == 9) {
            menu.show();
        }
    };
    menu.onKeyDown = [&](int code, int) { keys.push_back("frmMenu " + std::to_string(code)); };
    main.show();
    desktop.keyDown(40, 0);
    desktop.keyRepeated(40, 0);
    desktop.keyUp(40, 0);
    // A repeat after the key is up reaches no form.
    desktop.keyRepeated(40, 0);
    desktop.keyDown(9, 0);
    // Main's handler showed frmMenu on this press, and the repeat reaches neither form: not Main,
    // which took the press, nor frmMenu.
    desktop.keyRepeated(9, 0);
    desktop.keyUp(9, 0);
    // A fresh press goes to frmMenu, now active, and so does its repeat.
    desktop.keyDown(38, 0);
    desktop.keyRepeated(38, 0);

    const std::vector<std::string> expected = {"Main 40", "Main 40", "Main 9", "frmMenu 38",
                                               "frmMenu 38"};
    EXPECT_EQ(keys, expected);
}

TEST_F(FormTest, ResizeRaisedOnlyWhenTheSizeChanges) {
    Form main(desktop, "Main");
    int resizes = 0;
    main.onResize = [&] { ++resizes; };
    main.setHeight(9000);
    main.setWidth(12000);
    main.setWidth(12000);
    // Moving to a new position at the size already set raises no resize, leaving two from the real
    // height and width changes.
    main.move(100, 100, 12000, 9000);
    EXPECT_EQ(resizes, 2);
}

} // namespace
} // namespace arv::ui
