// Powering off through systemd-logind on the system bus: the same request a desktop's own
// power-off menu makes, checked against the user's rights first.
#pragma once

#include <string>

#include "platform/power.h"

namespace arv::systemd {

class SystemdPower final : public PowerService {
public:
    // logind decides on every request, so the right is always checked first.
    bool needsPrivilege() override { return true; }
    // The system bus stands for the privilege's identifier, CanPowerOff for the privilege.
    bool enableShutdownPrivilege(PowerFailure& failure) override;
    bool powerOff(std::string& message) override;
};

} // namespace arv::systemd
