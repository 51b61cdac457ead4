// Powering off with the privilege steps before the request, each failure with its own code
// and the texts a caller shows.
#include "frontend/launcher/shutdown.h"

namespace arv::frontend {

namespace {

// Each failure has its own code: request refused, privilege value not found, current process not
// found, and privilege not granted.
constexpr std::uint32_t kRequestRefused = 0x8004062B;
constexpr std::uint32_t kNoPrivilegeValue = 0x8004062C;
constexpr std::uint32_t kNoCurrentProcess = 0x8004062D;
constexpr std::uint32_t kNotPrivileged = 0x8004062E;
// Platform messages are cut to their first 255 characters before they go into any description.
constexpr std::size_t kMaxMessage = 255;
constexpr const char* kSource = "Arvello.mShutDown";

// "Access denied" becomes "[Access denied]"; a 300-character message keeps only its first 255
// characters inside the brackets.
std::string bracketed(const std::string& message) {
    return "[" + message.substr(0, kMaxMessage) + "]";
}

// Only the first two steps have texts of their own. EnablePrivilege and Request both fall through
// to the not-privileged code and text.
ShutdownError privilegeError(const PowerFailure& failure) {
    const std::string message = bracketed(failure.message);
    switch (failure.step) {
    case PowerStep::FindPrivilege:
        return {kNoPrivilegeValue, kSource,
                "Can't enable shutdown: Can't find the SE_SHUTDOWN_NAME privilege value. " +
                    message};
    case PowerStep::CurrentProcess:
        return {kNoCurrentProcess, kSource,
                "Can't enable shutdown: Can't determine the current process. " + message};
    case PowerStep::EnablePrivilege:
    case PowerStep::Request:
        break;
    }
    return {kNotPrivileged, kSource,
            "Can't enable shutdown: You do not have the privileges to shutdown this system. " +
                message};
}

} // namespace

// The privilege step runs only when the power service asks for it, and its failure returns before
// power-off is requested. `error` is written only when false is returned.
bool shutdownSystem(PowerService& power, ShutdownError& error) {
    if (power.needsPrivilege()) {
        PowerFailure failure;
        if (!power.enableShutdownPrivilege(failure)) {
            error = privilegeError(failure);
            return false;
        }
    }
    std::string message;
    // Unlike privilege failures, the refusal message is added without brackets.
    if (!power.powerOff(message)) {
        error = {kRequestRefused, kSource,
                 "ShutdownSystem failed: " + message.substr(0, kMaxMessage)};
        return false;
    }
    return true;
}

} // namespace arv::frontend
