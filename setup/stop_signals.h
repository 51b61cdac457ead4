// The requests to end the program that arrive while the install writes (SIGTERM, SIGINT): they
// are noted, so the install can remove its staging folder before the program ends.
#pragma once

namespace arv::setup {

class StopSignals {
public:
    virtual ~StopSignals() = default;

    // From now on a request to end the program is only noted; the previous handling is put
    // back by stopListening().
    virtual void listen() = 0;
    virtual void stopListening() = 0;
    // Whether a request arrived since listen().
    virtual bool requested() = 0;
};

} // namespace arv::setup
