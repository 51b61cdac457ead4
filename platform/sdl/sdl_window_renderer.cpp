// Direct rendering on X shows as the DRI2 or DRI3 extension, or NVIDIA's own GLX; without any
// of them OpenGL would be drawn in software anyway.
#include "platform/sdl/sdl_window_renderer.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace arv::sdl {

namespace {

bool hasExtension(Display* display, const char* name) {
    int opcode = 0;
    int event = 0;
    int error = 0;
    return XQueryExtension(display, name, &opcode, &event, &error) != 0;
}

bool withoutDirectRendering(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    Display* display = info.info.x11.display;
    return !hasExtension(display, "DRI3") && !hasExtension(display, "DRI2") &&
           !hasExtension(display, "NV-GLX");
}

int softwareRendererIndex() {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && SDL_strcmp(info.name, "software") == 0) {
            return index;
        }
    }
    return -1;
}

} // namespace

int rendererIndexFor(SDL_Window* window) {
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if ((named && *named) || !withoutDirectRendering(window)) {
        return -1;
    }
    // The software renderer draws into the window's own framebuffer, not into an OpenGL one.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return softwareRendererIndex();
}

} // namespace arv::sdl
