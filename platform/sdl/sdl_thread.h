// Threads of our own that call SDL. SDL keeps per-thread data (the error text) and frees it
// only for the threads it starts itself, so ours release it as they end.
#pragma once

#include <SDL.h>

#include <thread>
#include <utility>

namespace arv::sdl {

template <typename Body> std::thread startSdlThread(Body body) {
    return std::thread([body = std::move(body)]() mutable {
        body();
        SDL_TLSCleanup();
    });
}

} // namespace arv::sdl
