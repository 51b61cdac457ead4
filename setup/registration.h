// The registration script beside the installer: found in its dlls folder, run hidden and
// waited for there.
#pragma once

#include <string>

#include "platform/file_system.h"
#include "shared/shell_and_wait.h"

namespace arv::setup {

// The script's name: "runme.sh" where this system runs it, else the batch file "runme.bat".
inline constexpr const char* kRegistrationScript = "runme.sh";
inline constexpr const char* kRegistrationBatch = "runme.bat";

struct Registration {
    std::string script; // the name that was run
    bool started = false;
    int exitCode = -1;
    std::string reason; // why it did not start
};

// Makes `dllsFolder` the current folder and runs the script there. A "runme.sh" without its
// run permission counts as missing, and "runme.bat" is tried by name instead.
Registration runRegistration(FileSystem& fs, ProcessRunner& runner, const std::string& dllsFolder);

// The line page 2 shows about the run.
std::string registrationText(const Registration& registration);

} // namespace arv::setup
