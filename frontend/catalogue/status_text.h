// The browser's status label as the catalogue uses it for progress: each text is drawn as
// soon as it is set, since the work that follows does not let the screen update.
#pragma once

#include <string>

namespace arv::frontend {

class FrontEnd;

inline constexpr const char* kClearingStatus = "Clearing Buffer and Allocating Arrays";
inline constexpr const char* kMasterListMissingStatus =
    "Masterlist Not Found... Please Generate one First";
inline constexpr const char* kInitialisingStatus = "Initilazing VDirs";
inline constexpr const char* kCheckingStatus = "Checking VDir:  ";

void showStatus(FrontEnd& frontEnd, std::string text);

} // namespace arv::frontend
