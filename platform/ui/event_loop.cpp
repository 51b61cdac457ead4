// A turn of the loop: work handed over by other threads, posted work and due timers first;
// then input, or under a virtual clock the time a script's wait lets run.
#include "platform/ui/event_loop.h"

#include <algorithm>
#include <utility>

namespace arv::ui {

namespace {

// A real display refreshes about 60 times a second; drawing more often is wasted work.
constexpr Milliseconds kFrameInterval = 16;
// How long a real-clock loop sleeps at most when nothing is due.
constexpr Milliseconds kIdleWait = 50;
// How often a real-clock loop looks for work other threads have finished.
constexpr Milliseconds kBackgroundPoll = 4;

} // namespace

EventLoop::EventLoop(Desktop& desktop, Clock& clock) : m_desktop(desktop), m_clock(clock) {}

void EventLoop::post(std::function<void()> work) {
    m_posted.push_back(std::move(work));
}

std::uint64_t EventLoop::scheduleAt(Milliseconds time, std::function<void()> work) {
    const std::uint64_t id = m_nextAlarmId++;
    m_alarms.emplace(time, std::make_pair(id, std::move(work)));
    return id;
}

void EventLoop::cancel(std::uint64_t id) {
    std::erase_if(m_alarms, [id](const auto& alarm) { return alarm.second.first == id; });
}

void EventLoop::quit(int exitStatus) {
    m_quitting = true;
    m_exitStatus = exitStatus;
}

void EventLoop::watchForQuitRequest(std::function<bool()> requested, std::function<void()> answer) {
    m_quitRequested = std::move(requested);
    m_answerQuitRequest = std::move(answer);
}

void EventLoop::answerQuitRequest() {
    if (m_quitRequestAnswered || !m_quitRequested || !m_quitRequested()) {
        return;
    }
    m_quitRequestAnswered = true;
    m_answerQuitRequest();
}

int EventLoop::run() {
    while (!m_quitting) {
        processOnce(Idle::TakeNextInput);
    }
    return m_exitStatus;
}

void EventLoop::runUntil(Milliseconds time) {
    m_waitTarget = time;
    while (!m_quitting) {
        if (deliverBackground() || runPosted() || runDue()) {
            continue;
        }
        if (backgroundBusy()) {
            m_background->waitForFinished();
            continue;
        }
        if (m_clock.now() >= time) {
            break;
        }
        const std::optional<Milliseconds> due = nextDue();
        m_clock.advanceTo(due ? std::min(*due, time) : time);
    }
    draw();
}

void EventLoop::doEvents() {
    processOnce(Idle::ReturnAtOnce);
}

void EventLoop::waitFor(const std::function<bool()>& done) {
    while (!m_quitting && !done()) {
        processOnce(Idle::TakeNextInput);
    }
}

void EventLoop::runModal(const Form& form, const std::function<bool()>& done) {
    while (!m_quitting && !done()) {
        answerQuitRequest();
        if (m_quitting) {
            return;
        }
        if (!runDue(&form)) {
            idle(&form);
        }
        if (!m_clock.isVirtual()) {
            draw();
        }
    }
}

// Without pending work, a waiting loop takes the next input (and lets virtual time run to
// the script's wait target); doEvents() only collects input that has already arrived.
void EventLoop::processOnce(Idle idleMode) {
    answerQuitRequest();
    if (m_quitting) {
        return;
    }
    const bool didWork = deliverBackground() | runPosted() | runDue();
    if (!didWork) {
        if (idleMode == Idle::TakeNextInput) {
            idle();
        } else if (!m_clock.isVirtual() && m_source && !m_source->pump(*this, 0)) {
            quit(m_exitStatus);
        }
    }
    if (!m_clock.isVirtual()) {
        draw();
    }
}

bool EventLoop::runPosted() {
    if (m_posted.empty()) {
        return false;
    }
    auto batch = std::move(m_posted);
    m_posted.clear();
    for (auto& work : batch) {
        work();
    }
    return true;
}

bool EventLoop::deliverBackground() {
    return m_background && m_background->deliverFinished();
}

bool EventLoop::backgroundBusy() const {
    return m_background && m_background->busy();
}

std::optional<Milliseconds> EventLoop::nextDue(const Form* only) const {
    std::optional<Milliseconds> earliest;
    if (!only && !m_alarms.empty()) {
        earliest = m_alarms.begin()->first;
    }
    for (const Form* form : m_desktop.zOrder()) {
        if (only && form != only) {
            continue;
        }
        for (const auto& timer : form->timers()) {
            if (timer->isArmed() && (!earliest || timer->due() < *earliest)) {
                earliest = timer->due();
            }
        }
    }
    return earliest;
}

// Fires the earliest due alarm or timer, one at a time, so that each handler sees the
// state the previous one left.
bool EventLoop::runDue(const Form* only) {
    const Milliseconds now = m_clock.now();
    if (!only && !m_alarms.empty() && m_alarms.begin()->first <= now) {
        auto work = std::move(m_alarms.begin()->second.second);
        m_alarms.erase(m_alarms.begin());
        work();
        return true;
    }
    Timer* earliest = nullptr;
    for (const Form* form : m_desktop.zOrder()) {
        if (only && form != only) {
            continue;
        }
        for (const auto& timer : form->timers()) {
            if (timer->isArmed() && timer->due() <= now &&
                (!earliest || timer->due() < earliest->due())) {
                earliest = timer.get();
            }
        }
    }
    if (!earliest) {
        return false;
    }
    earliest->tick();
    return true;
}

void EventLoop::idle(const Form* only) {
    const std::optional<Milliseconds> due = nextDue(only);
    if (m_clock.isVirtual()) {
        // A modal box holds everything else back, pictures too.
        if (!only && backgroundBusy()) {
            m_background->waitForFinished();
            return;
        }
        if (m_waitTarget > m_clock.now()) {
            m_clock.advanceTo(due ? std::min(*due, m_waitTarget) : m_waitTarget);
            if (m_clock.now() >= m_waitTarget) {
                draw();
            }
            return;
        }
        if (!m_source || !m_source->pump(*this, 0)) {
            quit(m_exitStatus);
        }
        return;
    }
    if (m_source && !m_source->pump(*this, idleWait(due, only))) {
        quit(m_exitStatus);
    }
}

Milliseconds EventLoop::idleWait(std::optional<Milliseconds> due, const Form* only) const {
    const Milliseconds now = m_clock.now();
    Milliseconds wait = due ? std::clamp<Milliseconds>(*due - now, 0, kIdleWait) : kIdleWait;
    // A change held back by the frame rate is drawn when the next frame is due.
    if (m_renderer && m_desktop.needsRedraw()) {
        wait = std::min(wait, std::max<Milliseconds>(0, m_lastDraw + kFrameInterval - now));
    }
    if (!only && backgroundBusy()) {
        wait = std::min(wait, kBackgroundPoll);
    }
    return wait;
}

void EventLoop::draw() {
    if (!m_renderer || !m_desktop.needsRedraw()) {
        return;
    }
    const Milliseconds now = m_clock.now();
    if (!m_clock.isVirtual() && now - m_lastDraw < kFrameInterval) {
        return;
    }
    m_lastDraw = now;
    m_renderer->present(m_desktop);
    m_desktop.markDrawn();
}

} // namespace arv::ui
