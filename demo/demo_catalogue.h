// What the demo ships: the machines MAME runs without ROM files, and two small programs of our
// own for the Custom directory, each with the texts and colours its artwork is drawn from.
#pragma once

#include <cstdint>
#include <string_view>

namespace arv::demo {

enum class Scene { Tennis, Doubles, Bricks, Volley, Slides, Waves };

struct DemoGame {
    std::string_view romName;
    std::string_view title;
    std::string_view year;
    std::string_view maker;
    std::string_view category;
    std::uint32_t colour; // 0xRRGGBB
    Scene scene;
    std::string_view info;    // the mameinfo.dat entry, one paragraph a line
    std::string_view history; // the history.dat entry
};

inline constexpr DemoGame kDemoGames[] = {
    {"pong", "Pong", "1972", "Atari", "Sports / Tennis", 0x2E8B57, Scene::Tennis,
     "Two paddles and a ball drawn by discrete logic: there is no processor in this machine.\n"
     "The emulation runs the circuit itself, gate by gate.",
     "A table-tennis game for two players that started the arcade business.\n"
     "Each player turns a knob to move a paddle up and down; the first to eleven points wins."},
    {"pongd", "Pong Doubles", "1973", "Atari", "Sports / Tennis", 0x1E6FB0, Scene::Doubles,
     "The four-player version of the tennis circuit: two paddles on each side.\n"
     "Like its parent it is emulated from the schematics, without ROM files.",
     "Doubles tennis for four players in two teams.\n"
     "Partners share a side of the court and take the ball in turns."},
    {"breakout", "Breakout", "1976", "Atari", "Ball & Paddle", 0xC0392B, Scene::Bricks,
     "A wall of bricks, one paddle and a ball, built from logic chips.\n"
     "The coloured rows come from strips of film stuck on the monitor.",
     "Knock out every brick of the wall with the ball.\n"
     "The ball speeds up as it reaches the upper rows, and the paddle shrinks once it hits the "
     "top."},
    {"rebound", "Rebound", "1974", "Atari", "Sports / Volleyball", 0x8E44AD, Scene::Volley,
     "Volleyball on the tennis hardware: the ball flies in an arc over a net.\n"
     "Also emulated from the circuit, with no ROM files needed.",
     "Two players keep the ball in the air and over the net.\n"
     "A side may touch the ball up to three times before it must cross."},
};

struct DemoProgram {
    std::string_view name; // the program's file and artwork name
    std::string_view title;
    std::string_view year;
    std::string_view maker;
    std::string_view category;
    std::uint32_t colour;
    Scene scene;
};

inline constexpr DemoProgram kDemoPrograms[] = {
    {"pictureshow", "Picture Show", "2026", "Arvello Demo", "Programs / Slides", 0xD68910,
     Scene::Slides},
    {"musicbox", "Music Box", "2026", "Arvello Demo", "Programs / Music", 0x16A085, Scene::Waves},
};

// The virtual directories, in dirs.ini order, each with its logo file under logos/.
struct DemoDirectory {
    std::string_view logo;
    std::string_view caption;
    std::string_view entries;
    std::uint32_t colour;
};

inline constexpr DemoDirectory kDemoDirectories[] = {
    {"all.png", "All Games", "5=MAME;5=Custom", 0x2874A6},
    {"sports.png", "Sports", "6=Sports*", 0x229954},
    {"paddle.png", "Ball and Paddle", "6=Ball*", 0xCB4335},
    {"seventies.png", "The 1970s", "2=197*", 0xB9770E},
    {"programs.png", "Custom Programs", "5=Custom", 0x7D3C98},
};

// The logos of the three directories the play history adds after those of dirs.ini; the
// front end names the files.
inline constexpr DemoDirectory kHistoryDirectories[] = {
    {"favourites.png", "Favourites", "", 0xC0392B},
    {"mostplayed.png", "Most Played", "", 0xD68910},
    {"recentlyplayed.png", "Recently Played", "", 0x138D75},
};

} // namespace arv::demo
