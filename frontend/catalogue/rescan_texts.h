// The texts the rescan shows while it reads and rebuilds the catalogue, and the message for a
// dirs.ini that cannot be read.
#pragma once

namespace arv::frontend {

inline constexpr const char* kDirsMissingMessage =
    "Dirs.ini Not Found Please Replace and try again";
inline constexpr const char* kClearingStatus = "Clearing Buffer and Allocating Arrays";
inline constexpr const char* kMasterListMissingStatus =
    "Masterlist Not Found... Please Generate one First";
inline constexpr const char* kNoRomFolderStatus = "No Rom Folder Found... Check dirs.ini";
inline constexpr const char* kInitialisingStatus = "Initilazing VDirs";
inline constexpr const char* kCheckingStatus = "Checking VDir:  ";

} // namespace arv::frontend
