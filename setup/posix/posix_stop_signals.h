// SIGTERM and SIGINT noted in a flag while the install writes; the handler does nothing else.
#pragma once

#include <csignal>

#include "setup/stop_signals.h"

namespace arv::setup {

class PosixStopSignals final : public StopSignals {
public:
    void listen() override;
    void stopListening() override;
    bool requested() override;

private:
    struct sigaction m_previousTerminate {};
    struct sigaction m_previousInterrupt {};
};

} // namespace arv::setup
