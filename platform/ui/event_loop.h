// The one user-interface thread's loop: posted work, timers, scheduled alarms (players that
// end on the clock) and the event source, with a re-entrant doEvents() for handlers that
// wait for something.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/ui/background_work.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"

namespace arv::ui {

class EventLoop;

// The exit status of a program that ends because of an error it showed the user.
inline constexpr int kErrorExitStatus = 1;

// Where input comes from: the window system's queue, or a script.
class EventSource {
public:
    virtual ~EventSource() = default;
    // Delivers what has arrived, waiting at most `maxWait` ms for something on a real clock.
    // False when the source has ended and the program should end.
    virtual bool pump(EventLoop& loop, Milliseconds maxWait) = 0;
};

// Draws the desktop's forms; the headless backend draws nothing.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void present(const Desktop& desktop) = 0;
};

class EventLoop final {
public:
    EventLoop(Desktop& desktop, Clock& clock);

    Desktop& desktop() const { return m_desktop; }
    Clock& clock() const { return m_clock; }
    void setEventSource(EventSource* source) { m_source = source; }
    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    // What other threads finish is handed over before posted work. Under a virtual clock the
    // loop waits for it before it takes the next input, so a script sees it done.
    void setBackgroundWork(BackgroundWork* work) { m_background = work; }

    // Runs until quit() or the end of the event source; returns the exit status.
    int run();
    // Processes what is pending (posted work, due timers, input that has arrived) and
    // returns without waiting. Re-entrant: handlers call it to let other events run.
    void doEvents();
    // Processes events until `done` answers true or the program is ending: the wait of a
    // handler for a sound, a video or another component's answer. While nothing is
    // pending it takes the next input, so under a script the script's later lines run here.
    void waitFor(const std::function<bool()>& done);
    // Takes input and runs `form`'s own timers until `done` answers true or the program is
    // ending. Everything else waits (other timers, alarms, posted work): a modal box holds
    // the program where its caller opened it.
    void runModal(const Form& form, const std::function<bool()>& done);
    void quit(int exitStatus = 0);
    bool quitting() const { return m_quitting; }
    // Asked at every turn of the loop, modal ones too; the first time it answers true,
    // `answer` runs, once. For requests from outside that the program ends on cleanly.
    void watchForQuitRequest(std::function<bool()> requested, std::function<void()> answer);
    int exitStatus() const { return m_exitStatus; }

    // Work to run on the loop soon, after the current handler.
    void post(std::function<void()> work);
    // Work to run when the clock reaches `time`; returns an id for cancel().
    std::uint64_t scheduleAt(Milliseconds time, std::function<void()> work);
    void cancel(std::uint64_t id);

    // Under a virtual clock: let time run to `time`, firing timers and alarms on the way.
    // The script's `wait` sets the target and lets the loops reach it.
    void waitUntil(Milliseconds time) { m_waitTarget = time; }
    // Runs everything due up to `time` on a virtual clock and returns there (tests).
    void runUntil(Milliseconds time);
    Milliseconds waitTarget() const { return m_waitTarget; }
    // Draws now if anything changed.
    void draw();

private:
    enum class Idle { ReturnAtOnce, TakeNextInput };
    void processOnce(Idle idleMode);
    bool runPosted();
    bool deliverBackground();
    bool backgroundBusy() const;
    // How long a real-clock loop may sleep before the next frame or hand-over is due.
    Milliseconds idleWait(std::optional<Milliseconds> due, const Form* only) const;
    // With `only`, just that form's timers count; without, every alarm and timer.
    bool runDue(const Form* only = nullptr);
    std::optional<Milliseconds> nextDue(const Form* only = nullptr) const;
    void idle(const Form* only = nullptr);
    void answerQuitRequest();

    Desktop& m_desktop;
    Clock& m_clock;
    EventSource* m_source = nullptr;
    Renderer* m_renderer = nullptr;
    BackgroundWork* m_background = nullptr;
    std::vector<std::function<void()>> m_posted;
    std::multimap<Milliseconds, std::pair<std::uint64_t, std::function<void()>>> m_alarms;
    std::uint64_t m_nextAlarmId = 1;
    Milliseconds m_waitTarget = 0;
    Milliseconds m_lastDraw = -1000;
    bool m_quitting = false;
    int m_exitStatus = 0;
    std::function<bool()> m_quitRequested;
    std::function<void()> m_answerQuitRequest;
    bool m_quitRequestAnswered = false;
};

} // namespace arv::ui
