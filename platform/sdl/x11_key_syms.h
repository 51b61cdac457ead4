// The X keysyms that type a desktop virtual-key code.
#pragma once

#include <vector>

namespace arv::sdl {

// Every keysym producing the code, the left-hand or main key first (Shift gives both shift
// keys, Return also the keypad's Enter); empty for codes without a key here.
std::vector<unsigned long> keySymsFor(int keyCode);

} // namespace arv::sdl
