// The words the installer shows.
#pragma once

#include "common/version.h"

namespace arv::setup {

inline constexpr const char* kSetupCaption = "Arvello " ARV_VERSION " Setup";
// What the front end needs before it first runs are the libraries it draws, plays and decodes
// with, and MAME to run the games.
inline constexpr const char* kWelcomeText =
    "Welcome to the Arvello " ARV_VERSION " Setup.\n"
    "Click Next to begin the installation.\n\n"
    "NOTE: DO NOT RUN ARVELLO BEFORE THE RUN-TIME LIBRARIES IT NEEDS (SDL2 WITH ITS IMAGE, "
    "TTF AND MIXER LIBRARIES, FFMPEG, FONTCONFIG, X11) AND MAME ARE INSTALLED.";
inline constexpr const char* kRootText =
    "Please the ROOT folder in which you wish to install Arvello.       (\"\\Arvello\\\" will "
    "automatically be added to the root path you select.)";
inline constexpr const char* kBrowseCaption = "......";
inline constexpr const char* kExtractingStart = "Extracting Files........";
inline constexpr const char* kRegistering = "Registering.......";
inline constexpr const char* kExtracting = "Extracting Files...";
inline constexpr const char* kFinished =
    "Finished     You will now need to setup your arvello.ini and dirs.ini before you run "
    "arvello, please navigate to that your Arvello dir and do so now.";
// Added on page 2 after a reinstall, before and after the names of the files kept.
inline constexpr const char* kKeptSettings = "Kept your settings: ";
inline constexpr const char* kKeptOneNewVersion = " (the new version is beside it as .new)";
inline constexpr const char* kKeptNewVersions = " (the new versions are beside them as .new)";
// Added to the reason an install failed after its checks: the install folder is as it was.
inline constexpr const char* kNothingInstalled = "Nothing was installed.";
// Said on standard error when SIGTERM or SIGINT ended the install.
inline constexpr const char* kStopped = "Setup was stopped. Nothing was installed.";
inline constexpr const char* kStoppedAfterInstall =
    "Setup was stopped after the new install was in place.";
inline constexpr const char* kCancelCaption = "&Cancel";
inline constexpr const char* kNextCaption = "&Next";
inline constexpr const char* kFinishCaption = "&Finish";
inline constexpr const char* kBrowseTitle = "Please Select an Install Folder";
// The folder the front end is unpacked into, below the root.
inline constexpr const char* kInstallFolder = "Arvello";
inline constexpr const char* kArchiveName = "arvello.zip";

} // namespace arv::setup
