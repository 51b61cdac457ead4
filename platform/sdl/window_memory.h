// The window of SDL's software renderer: a picture in the program's memory (shared with the X
// server) that keeps what was drawn into it until it is drawn over.
#pragma once

#include <SDL.h>

namespace arv::sdl {

// Whether the renderer draws into the window's memory rather than through a graphics card.
bool drawsIntoWindowMemory(SDL_Renderer* renderer);

// Maps in every page of that memory with one call, where the kernel can. Written a pixel at a
// time, a new window's several megabytes would fault page by page, which on a virtual machine
// is most of the first frame's cost.
void prefaultWindowMemory(SDL_Window* window);

} // namespace arv::sdl
