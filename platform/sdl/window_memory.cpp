#include "platform/sdl/window_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#include "common/ignore_failure.h"

namespace arv::sdl {

bool drawsIntoWindowMemory(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && SDL_strcmp(info.name, "software") == 0;
}

void prefaultWindowMemory(SDL_Window* window) {
#ifdef MADV_POPULATE_WRITE
    const SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface || !surface->pixels) {
        return;
    }
    const auto pageSize = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(surface->pixels);
    const std::uintptr_t end = start + static_cast<std::uintptr_t>(surface->h) *
                                           static_cast<std::uintptr_t>(surface->pitch);
    const std::uintptr_t firstPage = start & ~(pageSize - 1);
    // Older kernels refuse the advice; the pages then fault in as they are drawn.
    ignoreFailure([&] {
        return ::madvise(reinterpret_cast<void*>(firstPage), end - firstPage, MADV_POPULATE_WRITE);
    });
#else
    static_cast<void>(window);
#endif
}

} // namespace arv::sdl
