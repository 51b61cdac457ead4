// Setup, the installer: builds the platform services and the ZIP component, shows the wizard
// and runs the event loop.
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "common/paths.h"
#include "platform/host/program_host.h"
#include "setup/installer.h"
#include "setup/libzip/libzip_extractor.h"
#include "setup/posix/posix_staging_area.h"
#include "setup/posix/posix_stop_signals.h"
#include "setup/setup_texts.h"

namespace {

// The root the wizard offers: the user's home folder, where an install needs no rights it may
// not have.
std::string startRoot() {
    const char* home = std::getenv("HOME");
    return arv::withTrailingSeparator(home != nullptr && *home != '\0' ? home : "/");
}

} // namespace

int main(int argc, char** argv) {
    using namespace arv;
    const host::ProgramUsage usage{
        .name = "Setup",
        .purpose = "the installer: unpacks the front end into a folder the user picks",
    };
    host::ProgramOptions options;
    if (const std::optional<int> status = host::readCommandLine(argc, argv, usage, options)) {
        return *status;
    }
    // A dialog, not a full-screen program: the window covers only the wizard.
    options.windowExtent = ui::WindowExtent::ShownForms;
    std::string error;
    int exitStatus = 0;
    auto host = host::ProgramHost::create(options, setup::kSetupCaption,
                                          host::WithoutDisplay::RunHeadlessUnderScript, &error,
                                          &exitStatus);
    if (!host) {
        std::cerr << "Setup: " << error << "\n";
        return exitStatus;
    }
    setup::LibzipExtractor extractor;
    setup::PosixStagingArea staging;
    setup::PosixStopSignals stopSignals;
    setup::Installer installer(setup::InstallerServices{.fs = host->fileSystem(),
                                                        .loop = host->loop(),
                                                        .runner = host->processRunner(),
                                                        .extractor = extractor,
                                                        .staging = staging,
                                                        .stopSignals = stopSignals,
                                                        .appDir = host->appDir(),
                                                        .startRoot = startRoot()});
    installer.start();
    return host->run([&installer](ui::JsonWriter& writer) { installer.writeState(writer); });
}
