// Powering the machine off. Programs get this service injected; tests always hand in a fake,
// so no test can switch off the machine it runs on.
#pragma once

#include <string>

namespace arv {

// The steps of a shutdown that can fail, each with its own error for the caller.
enum class PowerStep { FindPrivilege, CurrentProcess, EnablePrivilege, Request };

struct PowerFailure {
    PowerStep step = PowerStep::Request;
    std::string message; // the system's text for the failure, may be empty
};

class PowerService {
public:
    virtual ~PowerService() = default;
    // Whether the system wants a shutdown right checked before the request; a fixed answer.
    virtual bool needsPrivilege() = 0;
    // Checks that this program may power the machine off. False with the failed step.
    virtual bool enableShutdownPrivilege(PowerFailure& failure) = 0;
    // Asks the system to power off. False with the system's message when it refuses.
    virtual bool powerOff(std::string& message) = 0;
};

} // namespace arv
