// Steps a test hands the event loop one at a time, as a script does.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ui/event_loop.h"

namespace arv::test {

// Feeds the loop one step at a time, as a script does, so steps run also while a handler
// waits in a nested loop. A step that lets time pass calls EventLoop::waitUntil.
class StepSource final : public ui::EventSource {
public:
    explicit StepSource(std::vector<std::function<void()>> steps) : m_steps(std::move(steps)) {}
    bool pump(ui::EventLoop&, ui::Milliseconds) override {
        if (m_next == m_steps.size()) {
            return false;
        }
        m_steps[m_next++]();
        return true;
    }
    bool finished() const { return m_next == m_steps.size(); }

private:
    std::vector<std::function<void()>> m_steps;
    std::size_t m_next = 0;
};

} // namespace arv::test
