// Time for the event loop: the real steady clock, or a virtual one that only scripts and
// tests move forward.
#include "platform/ui/clock.h"

#include <chrono>

namespace arv::ui {

namespace {

Milliseconds steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

RealClock::RealClock() : m_origin(steadyMilliseconds()) {}

Milliseconds RealClock::now() const {
    return steadyMilliseconds() - m_origin;
}

} // namespace arv::ui
