// A 3D viewer that draws nothing: it answers "ready" some time after play and "finished" some
// time after a "show" command, on the event loop's clock, and records what it was sent. The
// headless backend and the tests use it; the real backend's viewer answers at the same times
// under a script.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "common/recent_lines.h"
#include "platform/media/cabinet_viewer.h"
#include "platform/ui/clock.h"
#include "platform/ui/event_loop.h"

namespace arv::media {

struct CabinetAnswerDelays {
    ui::Milliseconds ready = 50;     // after play()
    ui::Milliseconds finished = 100; // after a "show" command
};

class ClockCabinetViewer final : public CabinetViewer {
public:
    ClockCabinetViewer(ui::Control& control, ui::EventLoop& loop, CabinetAnswerDelays delays = {});
    ~ClockCabinetViewer() override;

    void setMovie(const std::string& path) override;
    const std::string& movie() const override { return m_movie; }
    void setOption26(const std::string& value) override;
    void setSwitch(const std::string& value) override;
    const std::string& switchValue() const override { return m_switch; }
    void play() override;
    void stop() override;
    void operation30() override;
    // Accepted once "ready" was raised; a "show" then brings "finished".
    void sendCommand(const std::string& command) override;
    bool running() const override { return m_running; }

    void setAnswerDelays(CabinetAnswerDelays delays) { m_delays = delays; }
    // The commands received, oldest first (the newest ones of a long run: RecentLines).
    const std::vector<std::string>& commands() const { return m_commands.lines(); }
    // The operations, one line each (the newest of a long run): "movie PATH", "26 VALUE", "switch
    // VALUE", "play", "stop", "30", "command TEXT".
    const std::vector<std::string>& calls() const { return m_calls.lines(); }

    void writeDumpFields(ui::JsonWriter& writer) const override;

private:
    void answerLater(ui::Milliseconds delay, std::string text, std::uint64_t& alarm);
    void cancelAnswers();
    void record(std::string call) { m_calls.add(std::move(call)); }

    ui::EventLoop& m_loop;
    CabinetAnswerDelays m_delays;
    std::string m_movie;
    std::string m_switch;
    bool m_running = false;
    bool m_ready = false;
    std::uint64_t m_readyAlarm = 0;
    std::uint64_t m_finishedAlarm = 0;
    RecentLines m_commands;
    RecentLines m_calls;
};

} // namespace arv::media
