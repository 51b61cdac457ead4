// The AppDir an end-to-end test starts a program on, field by field: skin, settings, the MAME
// set-up, the directory list and the cached lists of its directories.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace arv::test {

// One directory of dirs.ini.
struct TestDirectory {
    std::string name{};
    std::string entries{}; // the entries line after "entries:", "5=MAME"
    std::string logo{};
    bool clones = true;
};

inline const TestDirectory kAllGames{.name = "All Games", .entries = "5=MAME", .logo = "all.png"};
inline const TestDirectory kMazeGames{
    .name = "Maze Games", .entries = "6=Maze", .logo = "maze.png", .clones = false};

// The emulator the end-to-end tests run for real where it is installed.
inline constexpr const char* kInstalledMame = "/usr/games/mame";

// MAME from the system's games folder, found by name.
inline constexpr const char* kInstalledMameConfig =
    "extension=.zip\r\npath=/usr/games\r\nexe=mame\r\nfull=0\r\nkeys=1\r\noptions;\r\n";

struct TestAppDir {
    std::optional<std::string> skin{};       // themes/Arvello/skin.ini, with a plain scheme.cfg
    std::optional<std::string> settings{};   // arvello.ini
    std::optional<std::string> mameConfig{}; // cfgs/MAME.cfg
    // dirs.ini's ROM and artwork folders, as written there.
    std::string roms = "roms";
    std::string artwork = "art";
    std::vector<TestDirectory> directories{}; // dirs.ini, when there are any
    std::vector<std::string> lists{}; // the cached lists "lists/ 0.lst", "lists/ 1.lst", …

    // Every file it holds, by path relative to the AppDir.
    std::map<std::string, std::string> files() const;
};

// Design canvas 7680 × 5760: the screenshot box at the top left and a text list.
inline constexpr const char* kScreenshotAndListSkin =
    "0,0,3072,2304\r\n-1\r\n"
    "0,0,0,0\r\n0\r\n"
    "0,0,0,0\r\n0\r\n"
    "0,0,0,0\r\n0\r\n"
    "0,4800,2880,4608\r\n1\r\n\"list\"\r\n600,450\r\n"
    "4800,4800,2880,384\r\n-1\r\n"
    "5376,4800\r\n-1\r\n0\r\n0,0\r\n"
    "0,0,0,0\r\n0\r\n"
    "0,0,0,0\r\n0\r\n"
    "0,0,0,0\r\n0\r\n0\r\n0\r\n0\r\n";

// A masterlist.lst of two MAME games, pacman and dkong.
inline constexpr const char* kTwoGameMasterList =
    "pacman|Pac-Man|1980|Namco|pacman|MAME|Maze|0.30||good|raster|joy4way||\r\n"
    "dkong|Donkey Kong|1981|Nintendo|dkong|MAME|Platform|0.30||good|raster|joy4way||\r\n";

// Script keys: Tab opens the menu, two Downs reach "Rescan For Roms", Ctrl chooses it.
inline constexpr const char* kRescanKeys =
    "key down 9\nkey up 9\nwait 100\nkey down 40\nkey up 40\n"
    "key down 40\nkey up 40\nkey down 17\nkey up 17\nwait 500\n";

// A cached-list line of a 1981 MAME maze game with the maker "Maker".
std::string listRow(const std::string& romName, const std::string& description);

} // namespace arv::test
