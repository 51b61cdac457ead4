#include "platform/posix/posix_quit_signals.h"

#include <csignal>
#include <initializer_list>

namespace arv {

namespace {

volatile std::sig_atomic_t quitRequested = 0;

extern "C" void noteQuitRequest(int) {
    quitRequested = 1;
}

} // namespace

void PosixQuitSignals::watch() {
    struct sigaction action {};
    action.sa_handler = noteQuitRequest;
    sigemptyset(&action.sa_mask);
    // Blocking calls go on; the program looks at the flag at its next turn.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        sigaction(signal, &action, nullptr);
    }
}

bool PosixQuitSignals::requested() const {
    return quitRequested != 0;
}

} // namespace arv
