// The texts the browser shows while it reads and rebuilds the catalogue.
#pragma once

namespace arv::frontend {

inline constexpr const char* kNoGamesEntry = "No Games Available";
inline constexpr const char* kDirsMissingMessage =
    "Dirs.ini Not Found Please Replace and try again";
inline constexpr const char* kClearingStatus = "Clearing Buffer and Allocating Arrays";
inline constexpr const char* kMasterListMissingStatus =
    "Masterlist Not Found... Please Generate one First";
inline constexpr const char* kNoRomFolderStatus = "No Rom Folder Found... Check dirs.ini";
inline constexpr const char* kInitialisingStatus = "Initilazing VDirs";
inline constexpr const char* kCheckingStatus = "Checking VDir:  ";

// Why the browser shows no game at all, and what to do about it.
inline constexpr const char* kNoDirsNotice =
    "No dirs.ini: reinstall, or copy one into the Arvello folder";
inline constexpr const char* kNoGameListNotice =
    "No game list yet: choose Generate Gamelist in the settings menu";
inline constexpr const char* kNoGamesFoundNotice =
    "No games found: check the roms folders in dirs.ini";

} // namespace arv::frontend
