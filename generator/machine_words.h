// What MAME's XML listing says of a machine's screen, controls and driver, and the words a
// ClrMamePro listing uses for the same, which the front end's rules look for ("HORIZONTAL",
// "JOY4WAY").
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace arv::generator {

struct DisplayFacts {
    std::string type; // raster, vector, lcd, svg, unknown
    std::string rotate;
    std::string width;
    std::string height;
    std::string refresh;
};

struct ControlFacts {
    std::string type; // joy, doublejoy, paddle, dial, trackball, ...
    std::string ways; // "4", "8", "vertical2", "3 (half4)", ...
    int buttons = 0;
};

struct InputFacts {
    std::string players;
    std::string coins;
    bool service = false;
    bool tilt = false;
    std::vector<ControlFacts> controls;
};

// "screen raster orientation vertical width 224 height 288 refresh 60.606061": the size as
// the player sees it, so a turned screen has width and height swapped.
std::string videoWords(const DisplayFacts& display);
// "players 2 control joy4way buttons 1 coins 2 service": each kind of control once.
std::string inputWords(const InputFacts& input);
// "status good emulation good savestate supported": the driver's attributes as given.
std::string driverWords(const std::vector<std::pair<std::string, std::string>>& attributes);

} // namespace arv::generator
