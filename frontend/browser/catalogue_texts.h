// The texts the browser shows about the catalogue: the entry of an empty directory and why no
// directory has a game.
#pragma once

namespace arv::frontend {

inline constexpr const char* kNoGamesEntry = "No Games Available";

// Why the browser shows no game at all, and what to do about it.
inline constexpr const char* kNoDirsNotice =
    "No dirs.ini: reinstall, or copy one into the Arvello folder";
inline constexpr const char* kNoGameListNotice =
    "No game list yet: choose Generate Gamelist in the settings menu";
inline constexpr const char* kNoGamesFoundNotice =
    "No games found: check the roms folders in dirs.ini";

} // namespace arv::frontend
