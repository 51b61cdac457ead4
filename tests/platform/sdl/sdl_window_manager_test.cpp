// Telling a window manager from none on the virtual X server, which runs none: the check
// property on the root window counts only while the window it names names itself.
#include "platform/sdl/sdl_video_start.h"
#include "platform/sdl/sdl_window_manager.h"

#include <cstdlib>

// Before Xlib, whose macros (Bool, None) would break it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace arv::sdl {
namespace {

// Each test gets SDL video on the X display, a hidden 64 × 48 window, that window's Xlib
// connection and the atom of the check property.
class SdlWindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            GTEST_SKIP() << "needs an X display";
        }
        ASSERT_TRUE(startVideoOnDisplay()) << SDL_GetError();
        // A true answer here means the X display was not reached, and nothing below could be
        // checked.
        ASSERT_FALSE(videoShowsNothingUnasked()) << "the X display could not be reached";
        m_window = SDL_CreateWindow("arv test", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(m_window, &info));
        m_display = info.info.x11.display;
        m_check = XInternAtom(m_display, "_NET_SUPPORTING_WM_CHECK", False);
    }
    // The property is deleted from the root window and synced so no later test sees a leftover
    // manager; the null checks cover a skipped SetUp.
    void TearDown() override {
        if (m_display) {
            XDeleteProperty(m_display, DefaultRootWindow(m_display), m_check);
            XSync(m_display, False);
        }
        if (m_window) {
            SDL_DestroyWindow(m_window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Replaces the check property on one window with a single window id, then syncs so the server
    // has it before windowManagerRuns reads it.
    void name(Window on, Window named) {
        XChangeProperty(m_display, on, m_check, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&named), 1);
        XSync(m_display, False);
    }

    SDL_Window* m_window = nullptr;
    Display* m_display = nullptr;
    Atom m_check = None;
};

TEST_F(SdlWindowManagerTest, CountsOnlyACheckWindowThatNamesItself) {
    EXPECT_FALSE(windowManagerRuns(m_window));

    const Window root = DefaultRootWindow(m_display);
    const Window manager = XCreateSimpleWindow(m_display, root, 0, 0, 1, 1, 0, 0, 0);
    name(root, manager);
    EXPECT_FALSE(windowManagerRuns(m_window)) << "the check window does not name itself";

    name(manager, manager);
    EXPECT_TRUE(windowManagerRuns(m_window));

    XDestroyWindow(m_display, manager);
    XSync(m_display, False);
    // The root's property still names the destroyed window, yet it no longer counts.
    EXPECT_FALSE(windowManagerRuns(m_window)) << "the manager has gone";
}

} // namespace
} // namespace arv::sdl
