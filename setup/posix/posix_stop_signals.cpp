// SIGTERM and SIGINT noted in a flag while the install writes; the handler does nothing else.
#include "setup/posix/posix_stop_signals.h"

namespace arv::setup {

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void noteStopRequest(int) {
    g_stopRequested = 1;
}

} // namespace

void PosixStopSignals::listen() {
    g_stopRequested = 0;
    struct sigaction noting {};
    noting.sa_handler = noteStopRequest;
    sigemptyset(&noting.sa_mask);
    noting.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &noting, &m_previousTerminate);
    sigaction(SIGINT, &noting, &m_previousInterrupt);
}

void PosixStopSignals::stopListening() {
    sigaction(SIGTERM, &m_previousTerminate, nullptr);
    sigaction(SIGINT, &m_previousInterrupt, nullptr);
}

bool PosixStopSignals::requested() {
    return g_stopRequested != 0;
}

} // namespace arv::setup
