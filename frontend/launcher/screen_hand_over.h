// Running another program full screen: the front end steps aside, blocks until the program
// has ended, and takes the screen back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/key_chords.h"
#include "platform/quit_signals.h"
#include "platform/ui/display.h"
#include "platform/ui/event_loop.h"
#include "shared/shell_and_wait.h"

namespace arv::frontend {

struct Settings;

class ScreenHandOver final {
public:
    struct Collaborators {
        ui::Display& display;
        ui::EventLoop& loop;
        ProcessRunner& processRunner;
        // Without it the system's end signals do not end the program that has the screen.
        QuitSignals* quitSignals;
        Settings& settings;
    };

    explicit ScreenHandOver(const Collaborators& with);

    // Runs the program `arguments` names first, with exactly these arguments, in the current
    // folder with the LaunchStyle window style, until it and every process it started in its
    // group have ended. The program is ended early once `stopWhen` answers true or the system
    // asks the front end to end.
    RunResult runHandingOverScreen(std::vector<std::string> arguments,
                                   std::function<bool()> stopWhen = {});

private:
    ui::Display& m_display;
    ui::EventLoop& m_loop;
    ProcessRunner& m_processRunner;
    QuitSignals* m_quitSignals;
    Settings& m_settings;
};

} // namespace arv::frontend
