// Drives a program from a script instead of a person: input commands, waits on the virtual
// clock, scene dumps and screen shots, taken one by one whenever the event loop is idle.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/calendar_date.h"
#include "platform/ui/clock.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/joystick.h"

namespace arv::ui {

// The exit status of a run that stopped at a script line it could not read or carry out.
inline constexpr int kScriptErrorStatus = 2;

// Writes a file for `dump` or `shot`; false and `error` when it cannot.
using SaveHook = std::function<bool(const std::string& path, std::string* error)>;

struct ScriptHooks {
    // `dump PATH`. Without it the driver writes the scene with only the messages as state.
    SaveHook dump;
    // `shot PATH`, a PNG of the screen. Without it the line does nothing: no screen to copy.
    SaveHook shot;
    // `joy X Y MASK`: joystick 1 from now on.
    std::function<void(const JoystickState& state)> joystick;
    // `date MM/DD/YYYY`: today's date from now on.
    std::function<void(const CalendarDate& date)> date;
    // Where run-time errors are written; standard error when null.
    std::ostream* errors = nullptr;
};

namespace script {
struct Command;
struct Key;
struct Mouse;
struct Type;
} // namespace script

// Needs a virtual clock: `wait` only sets the time the loop lets the clock run to.
class ScriptDriver final : public EventSource {
public:
    // Reads every line before anything runs; nullptr and `error` naming the first line that
    // cannot be read, with its number and text.
    static std::unique_ptr<ScriptDriver> fromText(std::string_view text, ScriptHooks hooks,
                                                  std::string* error = nullptr);
    static std::unique_ptr<ScriptDriver> fromFile(const std::string& path, ScriptHooks hooks,
                                                  std::string* error = nullptr);
    ~ScriptDriver() override;

    // Carries out the next command; false at the end of the script. Re-entrant: a command's
    // handler may wait with EventLoop::waitFor(), which takes the following commands here.
    bool pump(EventLoop& loop, Milliseconds maxWait) override;
    // Carries out the `date` lines that open the script, so that their date holds from the
    // program's start, before any decision taken on it.
    void applyOpeningDates();

private:
    ScriptDriver(std::vector<script::Command> commands, ScriptHooks hooks);
    void run(EventLoop& loop, const script::Command& command);
    void setDate(const CalendarDate& date);
    void pressKey(Desktop& desktop, const script::Key& key);
    void typeText(Desktop& desktop, const script::Type& type);
    void useMouse(EventLoop& loop, const script::Command& command, const script::Mouse& mouse);
    void dump(EventLoop& loop, const script::Command& command, const std::string& path);
    void save(EventLoop& loop, const script::Command& command, const SaveHook& hook,
              const std::string& path);
    // Ends the run with kScriptErrorStatus, naming the line on the error stream.
    void fail(EventLoop& loop, const script::Command& command, const std::string& reason);

    std::vector<script::Command> m_commands;
    ScriptHooks m_hooks;
    std::size_t m_next = 0;
    int m_heldModifiers = 0;
};

// Joystick 1 under a script: disconnected until the first `joy` line, then as it set it.
class ScriptJoystick final : public Joystick {
public:
    JoystickState state() override { return m_state; }
    void set(const JoystickState& state) { m_state = state; }

private:
    JoystickState m_state;
};

} // namespace arv::ui
