// Quit requests noted by signal handlers that only set a flag.
#pragma once

#include "platform/quit_signals.h"

namespace arv {

class PosixQuitSignals final : public QuitSignals {
public:
    void watch() override;
    bool requested() const override;
};

} // namespace arv
