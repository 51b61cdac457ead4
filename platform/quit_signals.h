// The system's requests that the program end (SIGTERM, SIGHUP, SIGINT, as a logout, a closed
// terminal or Ctrl+C send them): noted when they come, and acted on where the program can end
// cleanly.
#pragma once

namespace arv {

class QuitSignals {
public:
    virtual ~QuitSignals() = default;
    // From this call on a request is noted instead of ending the program at once.
    virtual void watch() = 0;
    virtual bool requested() const = 0;
};

} // namespace arv
