// A game controller plugged in while the front end runs: SDL's virtual pad, read through the
// SDL backend's joystick, moves the highlight and reports twelve buttons.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/sdl/sdl_joystick.h"
#include "tests/frontend/browser_fixture.h"

namespace arv::frontend {
namespace {

// Adds SDL's game-controller subsystem and a virtual device to BrowserTest; m_pad sees a device
// change only when deliverSdlEvents drains SDL's queue into handleEvent, so each helper that
// changes the device pumps events right after.
class PadTest : public test::BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        // Started after the base fixture, and quit in TearDown after the device is closed and
        // before the base teardown.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    }
    void TearDown() override {
        if (m_device) {
            SDL_JoystickClose(m_device);
        }
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        BrowserTest::TearDown();
    }

    // Plugs in a virtual game controller and lets the pad see it arrive.
    void plugIn() {
        // The virtual device gets SDL_CONTROLLER_AXIS_MAX axes and SDL_CONTROLLER_BUTTON_MAX
        // buttons, so every controller axis and button used below has an index on it.
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        m_device = SDL_JoystickOpen(index);
        ASSERT_NE(m_device, nullptr) << SDL_GetError();
        // Pumping here lets the pad handle the device's arrival before any test step reads it.
        deliverSdlEvents();
    }
    void deliverSdlEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            m_pad.handleEvent(event);
        }
    }
    void setAxis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(m_device, axis, value);
        deliverSdlEvents();
    }
    void setButton(SDL_GameControllerButton button, bool held) {
        SDL_JoystickSetVirtualButton(m_device, button, held ? 1 : 0);
        deliverSdlEvents();
    }

    // The front end's services with the SDL pad in place of the headless joystick.
    FrontEndServices padServices() {
        // The fixture's services in their usual order, with m_pad in the joystick's place.
        return {fs,   processRunner, desktop, loop,      screen,  m_pad,   mpBg,
                mpFX, mpIntro,       power,   keyChords, viewers, calendar};
    }

    sdl::SdlJoystick m_pad;
    SDL_Joystick* m_device = nullptr;
};

// A pad's button cuts the intro short, as a key or a click does.
TEST_F(PadTest, AButtonCutsTheIntroShort) {
    writeBrowsingFiles({numberedTitles(4)}, "");
    // A 5000-byte intro under the theme directory, set in ThemesDir before start, gives mpIntro
    // something to play.
    writeFile("themes/Arvello/intro.mpeg", std::string(5000, 'v'));
    plugIn();
    FrontEnd program(padServices(), root());
    FrontEndParts& frontEnd = test::partsOf(program);
    frontEnd.settings.ThemesDir = root() + "themes";
    program.start();
    // The button goes down 100 ms in, while the intro plays; 50 ms later the intro must have
    // stopped and the main form be active.
    runSteps({
        waitStep(100),
        [&] {
            EXPECT_EQ(mpIntro.playState(), media::PlayState::Playing);
            setButton(SDL_CONTROLLER_BUTTON_A, true);
        },
        waitStep(50),
        [&] {
            EXPECT_EQ(mpIntro.playState(), media::PlayState::Stopped);
            EXPECT_TRUE(frontEnd.main.active());
            setButton(SDL_CONTROLLER_BUTTON_A, false);
        },
    });
}

TEST_F(PadTest, PadPluggedInAfterStartMovesTheHighlight) {
    writeBrowsingFiles({numberedTitles(40)}, "");
    FrontEnd program(padServices(), root());
    FrontEndParts& frontEnd = test::partsOf(program);
    frontEnd.settings.ThemesDir = root() + "themes";
    program.start();
    runFor(300);
    // No device has been plugged in yet, so the pad reports itself unconnected.
    EXPECT_FALSE(m_pad.state().connected);

    plugIn();
    // The left stick held at its largest Y value for 400 ms must move the highlight off row 0
    // before it is centred again.
    setAxis(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX);
    runFor(400);
    setAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    runFor(300);
    const int moved = frontEnd.navigation.highlightedRow();
    EXPECT_GT(moved, 0);

    // 200 ms of d-pad up must move the highlight back toward the top.
    setButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    runFor(200);
    setButton(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    runFor(300);
    EXPECT_LT(frontEnd.navigation.highlightedRow(), moved) << "the d-pad steers like the stick";

    // buttons is a bit mask: MISC1 is bit 11 and A is bit 0; MISC1 is released first, so the
    // second mask holds A alone.
    setButton(SDL_CONTROLLER_BUTTON_MISC1, true);
    EXPECT_EQ(m_pad.state().buttons, 1u << 11) << "the twelfth button";
    setButton(SDL_CONTROLLER_BUTTON_MISC1, false);
    setButton(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(m_pad.state().buttons, 1u);
}

} // namespace
} // namespace arv::frontend
