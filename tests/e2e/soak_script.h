// Scripts of random input for the front end's soak run: keys, stick and mouse in the browser,
// the settings menu and its option screens, the redefine-keys screen, the search overlay and
// the information panel, launches and rescans. Every stretch of the script starts and ends in
// the browser with no key held, and the exit key is never pressed there, so the front end
// runs until the script ends.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace arv::test {

struct SoakPlan {
    std::size_t inputs = 0; // input lines (key, mouse and joy lines) to write, at least
    std::uint32_t seed = 1; // the same seed gives the same script
    int screenWidth = 1024; // mouse positions fall on the screen
    int screenHeight = 768;
};

// The bindings the script relies on: the defaults, with these joystick actions.
inline constexpr const char* kSoakJoystickSettings =
    "[Joystick]\r\nb0=SELECT\r\nb1=UP\r\nb2=DOWN\r\nb3=LEFTPAGE\r\nb4=RIGHTPAGE\r\n"
    "b5=PREVPATH\r\nb6=NEXTPATH\r\nb7=RANDOM\r\nb8=INFO\r\nb9=MUTE\r\n";

struct SoakScript {
    std::string text;
    std::size_t inputs = 0; // the input lines it holds
};

SoakScript soakScript(const SoakPlan& plan);

} // namespace arv::test
