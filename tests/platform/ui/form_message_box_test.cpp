// The message box drawn by the runtime's own forms: modal, answered by keys, a click on OK or
// a joystick button, and its text on the error stream.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <sstream>
#include <string>

#include "platform/ui/form_message_box.h"
#include "tests/support/fake_desktop.h"

namespace arv::ui {
namespace {

constexpr std::string_view kMissing = "Dirs.ini Not Found Please Replace and try again";

// Input the test hands the loop one step at a time; the run ends when none is left.
class StepInput final : public EventSource {
public:
    std::deque<std::function<void(EventLoop&)>> steps;

    // The timeout is ignored: each call either runs exactly one step and reports true, or reports
    // false on an empty queue.
    bool pump(EventLoop& loop, Milliseconds) override {
        if (steps.empty()) {
            return false;
        }
        // The step is taken off the queue before it runs, so a step that pushes more steps, or any
        // pump run while it waits, never meets it again at the front.
        auto step = std::move(steps.front());
        steps.pop_front();
        step(loop);
        return true;
    }
};

class SettableJoystick final : public Joystick {
public:
    JoystickState current;
    JoystickState state() override { return current; }
};

// A program with one form that shows a box from a handler; a run ends with its input.
struct BoxBench : test::FakeDesktop {
    Form main{desktop, "Main"};
    SettableJoystick joystick;
    // Members are built in declaration order, so joystick must stay above presenter, which is
    // handed it at construction.
    FormMessageBox presenter{desktop, loop, joystick};
    StepInput input;
    std::ostringstream errors;
    // Set only after messageBox has come back inside the posted handler, so false means the box is
    // still holding that handler.
    bool returned = false;

    // Main is shown first so there is an active form whose state the tests can check while the box
    // is up; presenter, error stream and step input are hooked in before any run.
    BoxBench() {
        main.show();
        desktop.setMessageBoxPresenter(&presenter);
        desktop.setErrorStream(&errors);
        loop.setEventSource(&input);
    }

    // Shows `text` from a handler, as the programs do, and runs until the input is used up.
    void showAndRun(std::string_view text) {
        // The lambda holds a string_view, so the caller's text must outlive loop.run(); the named
        // constant and the test's local string both do.
        loop.post([this, text] {
            desktop.messageBox(text);
            returned = true;
        });
        // Steps queued before this call are pumped while the handler is still inside messageBox,
        // which is how expectOpen(true) can see returned still false.
        loop.run();
    }

    Form* box() const { return desktop.findForm("MsgBox"); }

    void press(int keyCode) {
        input.steps.push_back([this, keyCode](EventLoop&) {
            desktop.keyDown(keyCode, 0);
            desktop.keyUp(keyCode, 0);
        });
    }

    void waitMs(Milliseconds ms) {
        // Moves the loop forward on the test clock; the joystick cases answer only after such a
        // wait.
        input.steps.push_back([this, ms](EventLoop& l) { l.waitUntil(clock.now() + ms); });
    }

    void setJoystick(std::uint32_t buttons) {
        input.steps.push_back([this, buttons](EventLoop&) {
            joystick.current = {.connected = true, .buttons = buttons};
        });
    }

    // Records whether the handler that opened the box has gone on.
    void expectOpen(bool open) {
        // Open means both that the handler has not returned and that the MsgBox form can be found;
        // closed needs both the other way.
        input.steps.push_back([this, open](EventLoop&) {
            EXPECT_EQ(!returned, open);
            EXPECT_EQ(box() != nullptr, open);
        });
    }
};

class FormMessageBoxTest : public ::testing::Test, protected BoxBench {};

TEST(FormMessageBox, KeysClickAndJoystickAnswerIt) {
    struct Case {
        const char* how;
        std::function<void(BoxBench&)> answer;
    };
    const Case cases[] = {
        {"Enter", [](BoxBench& t) { t.press(vk::kReturn); }},
        {"Space", [](BoxBench& t) { t.press(vk::kSpace); }},
        {"Esc", [](BoxBench& t) { t.press(vk::kEscape); }},
        {"click on OK",
         [](BoxBench& t) {
             // Runs only after expectOpen(true) has checked that the box exists, so box() is not
             // null here; t stays alive for the whole iteration.
             t.input.steps.push_back([&t](EventLoop&) {
                 t.desktop.mouseOn(t.box()->control("cmdOK"), MouseAction::Click, MouseButton::Left,
                                   0);
             });
         }},
        {"joystick button",
         [](BoxBench& t) {
             t.setJoystick(2);
             t.waitMs(100);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        BoxBench bench;
        // A key that does not answer the box, then half a second of waiting, must leave it open
        // before the real answer is given.
        bench.press(vk::kDown);
        bench.waitMs(500);
        bench.expectOpen(true);
        c.answer(bench);
        bench.expectOpen(false);
        bench.showAndRun(kMissing);
        EXPECT_TRUE(bench.returned);
        EXPECT_TRUE(bench.input.steps.empty());
    }
}

TEST_F(FormMessageBoxTest, ShowsTextAndOkInFrontWithoutDeactivatingTheCaller) {
    int deactivations = 0;
    main.onDeactivate = [&] { ++deactivations; };
    input.steps.push_back([this](EventLoop&) {
        ASSERT_NE(box(), nullptr);
        EXPECT_TRUE(box()->shown());
        // The box must be last in the z-order, in front of Main, while Main stays active and never
        // receives a deactivation.
        EXPECT_EQ(desktop.zOrder().back(), box());
        EXPECT_EQ(box()->control("lblText").text(), kMissing);
        EXPECT_EQ(box()->control("cmdOK").text(), "OK");
        EXPECT_TRUE(main.active());
        const Twips centre = box()->left() + box()->width() / 2;
        EXPECT_DOUBLE_EQ(centre, desktop.screenWidthPixels() * kTwipsPerPixel / 2);
    });
    press(vk::kReturn);
    showAndRun(kMissing);
    EXPECT_EQ(deactivations, 0);
    EXPECT_EQ(desktop.zOrder().back(), &main);
    EXPECT_TRUE(main.active());
}

TEST_F(FormMessageBoxTest, LongTextWrapsWithinTheScreen) {
    const std::string text = "Dirs.ini is incomplete: " + std::string(40, 'x') + " " +
                             std::string(60, 'y') + " " + std::string(30, 'z');
    input.steps.push_back([this](EventLoop&) {
        const Control& label = box()->control("lblText");
        // Only the space after the run of x becomes a line break; the space between the y and z
        // runs stays.
        EXPECT_EQ(label.text(), "Dirs.ini is incomplete: " + std::string(40, 'x') + "\n" +
                                    std::string(60, 'y') + " " + std::string(30, 'z'));
        EXPECT_LE(box()->width(), desktop.screenWidthPixels() * kTwipsPerPixel);
        EXPECT_GE(label.height(), 2 * 200.0) << "two lines of text";
    });
    press(vk::kReturn);
    showAndRun(text);
    EXPECT_TRUE(returned);
}

TEST_F(FormMessageBoxTest, OtherFormsGetNoInputAndTheirTimersWait) {
    int keys = 0;
    int clicks = 0;
    int ticks = 0;
    main.onKeyDown = [&](int, int) { ++keys; };
    Control& list = main.addControl("ll", ControlKind::Label);
    list.onClick = [&] { ++clicks; };
    main.addTimer("timhigh", 10, true).onTick = [&] { ++ticks; };
    input.steps.push_back([&](EventLoop&) {
        desktop.mouseOn(list, MouseAction::Click, MouseButton::Left, 0);
        // Zeroed by the first step, which runs while the box is already up, so only ticks during
        // the modal wait are counted.
        ticks = 0;
    });
    press(vk::kDown);
    waitMs(1000);
    input.steps.push_back([&](EventLoop&) {
        EXPECT_EQ(keys, 0);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(ticks, 0) << "the caller's timers wait for the answer";
    });
    press(vk::kReturn);
    showAndRun(kMissing);
    EXPECT_TRUE(returned);
}

TEST_F(FormMessageBoxTest, ButtonHeldWhenItOpensAnswersOnlyAfterItsRelease) {
    // Set directly rather than as a step, so the button reads as held from the moment the box
    // appears.
    joystick.current = {.connected = true, .buttons = 1};
    waitMs(500);
    expectOpen(true);
    // Release alone does not answer; only a fresh press after the release does, as the next two
    // checks show.
    setJoystick(0);
    waitMs(100);
    expectOpen(true);
    setJoystick(1);
    waitMs(100);
    expectOpen(false);
    showAndRun(kMissing);
    EXPECT_TRUE(returned);
}

TEST_F(FormMessageBoxTest, EveryTextGoesToTheErrorStreamAndTheMessages) {
    press(vk::kReturn);
    showAndRun(kMissing);
    // With no presenter the text still goes to the error stream and the recorded messages, each
    // text ending in a newline.
    desktop.setMessageBoxPresenter(nullptr);
    desktop.messageBox("Shutdown refused");
    EXPECT_EQ(errors.str(), std::string(kMissing) + "\nShutdown refused\n");
    EXPECT_EQ(desktop.messages(),
              (std::vector<std::string>{std::string(kMissing), "Shutdown refused"}));
}

} // namespace
} // namespace arv::ui
