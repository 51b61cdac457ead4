// Time for the event loop: the real steady clock, or a virtual one that only scripts and
// tests move forward.
#pragma once

#include <cstdint>

namespace arv::ui {

using Milliseconds = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;
    virtual Milliseconds now() const = 0;
    // True when time moves only by advanceTo(); the loop then never sleeps.
    virtual bool isVirtual() const = 0;
    // Moves virtual time forward; ignored by the real clock.
    virtual void advanceTo(Milliseconds time) = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    Milliseconds now() const override;
    bool isVirtual() const override { return false; }
    void advanceTo(Milliseconds) override {}

private:
    Milliseconds m_origin;
};

class VirtualClock final : public Clock {
public:
    Milliseconds now() const override { return m_now; }
    bool isVirtual() const override { return true; }
    void advanceTo(Milliseconds time) override {
        if (time > m_now) {
            m_now = time;
        }
    }

private:
    Milliseconds m_now = 0;
};

} // namespace arv::ui
