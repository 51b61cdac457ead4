// The registration script beside the installer: found in its dlls folder, run hidden and
// waited for there.
#include "setup/registration.h"

#include "common/ignore_failure.h"
#include "common/paths.h"

namespace arv::setup {

// A failed change of folder is ignored and the script is still run. isExecutable looks at the full
// path, but the run gets only the bare name.
Registration runRegistration(FileSystem& fs, ProcessRunner& runner, const std::string& dllsFolder) {
    ignoreFailure([&] { return fs.setCurrentDirectory(dllsFolder); });
    Registration registration;
    registration.script = fs.isExecutable(joinPath(dllsFolder, kRegistrationScript))
                              ? kRegistrationScript
                              : kRegistrationBatch;
    ShellOptions hidden;
    hidden.style = WindowStyle::Hidden;
    const RunResult result = runner.run({registration.script}, hidden);
    registration.started = result.started;
    registration.exitCode = result.exitCode;
    registration.reason = result.reason;
    return registration;
}

// An exit status is reported only for a run that started; a run that never started shows the
// runner's reason instead.
std::string registrationText(const Registration& registration) {
    if (!registration.started) {
        return registration.script + " was not run: " + registration.reason;
    }
    return registration.script + " ended with exit status " + std::to_string(registration.exitCode);
}

} // namespace arv::setup
