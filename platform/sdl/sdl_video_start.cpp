#include "platform/sdl/sdl_video_start.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/scoped_environment.h"
#include "platform/sdl/x11_foreign_window_errors.h"

namespace arv::sdl {

namespace {

// Without a session bus (a bare X server, as cabinets run) D-Bus would start one of its own
// for SDL, which uses it only for input methods and screen-saver inhibition; the programs
// need neither.
bool sessionBusMissing() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        return false;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return !runtime || ::access((std::string(runtime) + "/bus").c_str(), F_OK) != 0;
}

bool isSet(const char* value) {
    return value != nullptr && *value != '\0';
}

constexpr int kDisplayAttempts = 3;
constexpr Uint32 kDisplayRetryDelayMs = 200;

} // namespace

bool videoShowsNothingUnasked() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const bool invisible =
        driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    return invisible && !(asked && SDL_strcasecmp(asked, driver) == 0);
}

bool startVideoOnDisplay() {
    // The programs never take composed text (text input stays off), so the X input method
    // needs no compose table; reading the locale's table is a good part of the display's start.
    const ScopedEnvironment noComposeTable("XCOMPOSEFILE", "/dev/null");
    std::optional<ScopedEnvironment> noBusOfOurOwn;
    if (sessionBusMissing()) {
        noBusOfOurOwn.emplace("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    }
    // With no display to reach SDL would still try every driver, and some say so themselves
    // on standard error.
    const char* display = SDL_getenv("DISPLAY");
    if (!isSet(display) && !isSet(SDL_getenv("WAYLAND_DISPLAY")) &&
        !isSet(SDL_getenv("SDL_VIDEODRIVER"))) {
        SDL_SetError("DISPLAY is not set");
        return false;
    }
    if (isSet(display)) {
        catchForeignWindowErrors();
    }
    const int attempts = isSet(display) ? kDisplayAttempts : 1;
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return false;
        }
        if (!videoShowsNothingUnasked() || attempt == attempts) {
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Delay(kDisplayRetryDelayMs);
    }
    return true;
}

} // namespace arv::sdl
