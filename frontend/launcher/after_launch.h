// The book-keeping after a launch: the browser back, the launch log, a failure shown for a
// while, and the music again.
#pragma once

#include <optional>
#include <string>

#include "frontend/launcher/game_run.h"
#include "platform/file_system.h"

namespace arv::frontend {

class LaunchStatus;
class MainForm;
class Music;
class SaveFailures;
struct BrowsingState;
struct PreviewHooks;

class AfterLaunch final {
public:
    struct Collaborators {
        const std::string& appDir;
        BrowsingState& browsing;
        FileSystem& fs;
        LaunchStatus& launchStatus;
        MainForm& main;
        Music& music;
        PreviewHooks& previewHooks;
        SaveFailures& saveFailures;
    };

    explicit AfterLaunch(const Collaborators& with);

    // A row not started: the browser back, and why on the status label for a while.
    void refused(const std::string& why);
    // After the emulator has ended; true when the game was played: it started, ended without
    // an error and was not ended from outside by a signal.
    bool ran(const GameRun::Ran& ran);

private:
    // Written after the emulator has ended, so the log holds the line of the last game played,
    // and below it why that launch failed.
    void writeLaunchLog(const std::string& commandLine, const std::optional<std::string>& failure);
    void backToBrowser();

    const std::string& m_appDir;
    BrowsingState& m_browsing;
    FileSystem& m_fs;
    LaunchStatus& m_launchStatus;
    MainForm& m_main;
    Music& m_music;
    PreviewHooks& m_previewHooks;
    SaveFailures& m_saveFailures;
};

} // namespace arv::frontend
