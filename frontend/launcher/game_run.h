// The launch's run: the highlighted row checked, its command line built, "Get Ready", and the
// emulator run in its working folder until it ends or the held exit key ends it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frontend/presentation/outside_names.h"
#include "platform/file_system.h"
#include "platform/held_keys.h"
#include "platform/ui/timer.h"
#include "shared/game_record.h"
#include "shared/shell_and_wait.h"

namespace arv::frontend {

class Catalogue;
class HighlightHold;
class LaunchStatus;
class ScreenHandOver;
struct BrowsingState;
struct EmulatorConfig;
struct KeyBindings;
struct LaunchCommand;
struct Settings;

class GameRun final {
public:
    struct Collaborators {
        const std::string& appDir;
        BrowsingState& browsing;
        Catalogue& catalogue;
        FileSystem& fs;
        // Without it a game is never ended by holding the exit key.
        HeldKeys* heldKeys;
        HighlightHold& highlightHold;
        KeyBindings& keys;
        LaunchStatus& launchStatus;
        ui::Timer& timplayBg;
        OutsideNames& outsideNames;
        ScreenHandOver& screenHandOver;
        Settings& settings;
    };

    // What ran and how it ended.
    struct Ran {
        std::string programFile;
        std::string logLine;
        RunResult result;
    };

    explicit GameRun(const Collaborators& with);

    GameRecord selectedRow() const;
    // Why the row is not started, or nullopt to start it.
    std::optional<std::string> refusalFor(const GameRecord& row);
    Ran run(const GameRecord& row, int exitButtonMask);

private:
    void getReady(const EmulatorConfig& config);
    // The blocking run, which a held exit key ends early.
    RunResult runUntilEndedOrStopped(const std::vector<std::string>& arguments);
    LaunchCommand commandFor(const GameRecord& row, EmulatorConfig& config, int exitButtonMask);
    // The row's ROM folder as a host path; nullopt when its index names none.
    std::optional<std::string> romFolder(const std::string& romPathIndex);

    const std::string& m_appDir;
    BrowsingState& m_browsing;
    Catalogue& m_catalogue;
    FileSystem& m_fs;
    HeldKeys* m_heldKeys;
    HighlightHold& m_highlightHold;
    KeyBindings& m_keys;
    LaunchStatus& m_launchStatus;
    ui::Timer& m_timplayBg;
    OutsideNames& m_outsideNames;
    ScreenHandOver& m_screenHandOver;
    Settings& m_settings;
};

} // namespace arv::frontend
