// Child processes on POSIX: posix_spawn, never a shell.
#pragma once

#include "platform/process_launcher.h"

namespace arv {

class PosixProcessLauncher final : public ProcessLauncher {
public:
    LaunchResult runAndWait(const LaunchRequest& request) override;
};

} // namespace arv
