// A 3D viewer that draws nothing and answers on the event loop's clock.
#include "platform/media/clock_cabinet_viewer.h"

#include <algorithm>
#include <utility>

namespace arv::media {

namespace {

// Matches "show" alone or with fields after "|", so a command such as "showx" brings no
// "finished".
bool isShowCommand(const std::string& command) {
    return command == "show" || command.starts_with("show|");
}

} // namespace

ClockCabinetViewer::ClockCabinetViewer(ui::Control& control, ui::EventLoop& loop,
                                       CabinetAnswerDelays delays)
    : CabinetViewer(control), m_loop(loop), m_delays(delays) {}

// Scheduled answers capture this, so they are cancelled before the viewer goes away.
ClockCabinetViewer::~ClockCabinetViewer() {
    cancelAnswers();
}

void ClockCabinetViewer::setMovie(const std::string& path) {
    record("movie " + path);
    m_movie = path;
}

void ClockCabinetViewer::setOption26(const std::string& value) {
    record("26 " + value);
}

void ClockCabinetViewer::setSwitch(const std::string& value) {
    record("switch " + value);
    m_switch = value;
}

void ClockCabinetViewer::play() {
    record("play");
    // A second play while running is recorded but neither restarts the movie nor raises another
    // "ready".
    if (m_running) {
        return;
    }
    m_running = true;
    // Until the ready alarm fires, commands are stored but a "show" schedules nothing.
    m_ready = false;
    answerLater(m_delays.ready, "ready", m_readyAlarm);
}

void ClockCabinetViewer::stop() {
    record("stop");
    m_running = false;
    m_ready = false;
    cancelAnswers();
}

void ClockCabinetViewer::operation30() {
    record("30");
}

void ClockCabinetViewer::sendCommand(const std::string& command) {
    record("command " + command);
    m_commands.add(command);
    if (m_ready && isShowCommand(command)) {
        answerLater(m_delays.finished, "finished", m_finishedAlarm);
    }
}

// The answer comes as an alarm, so it reaches the program from the loop after the handler
// that caused it, as a component's event would.
void ClockCabinetViewer::answerLater(ui::Milliseconds delay, std::string text,
                                     std::uint64_t& alarm) {
    // A new answer replaces a pending one of its kind: with finished at 100, shows at 0 and 40
    // give one "finished" at 140.
    m_loop.cancel(alarm);
    alarm = m_loop.scheduleAt(m_loop.clock().now() + delay, [this, text, &alarm] {
        // Cleared before the handler runs, since the handler may call stop() or send another show
        // and so schedule anew into the same member.
        alarm = 0;
        if (text == "ready") {
            m_ready = true;
        }
        if (onText) {
            onText(text);
        }
    });
}

void ClockCabinetViewer::cancelAnswers() {
    // Zeroing the ids keeps a later cancel from naming an alarm that already ended.
    m_loop.cancel(std::exchange(m_readyAlarm, 0));
    m_loop.cancel(std::exchange(m_finishedAlarm, 0));
}

void ClockCabinetViewer::writeDumpFields(ui::JsonWriter& writer) const {
    writeCabinetFields(writer, m_commands.lines());
}

} // namespace arv::media
