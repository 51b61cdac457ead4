// default, the artwork screensaver: reads its mode from the command line (after the options
// every program shares), builds the platform services, then shows the picture window or the
// settings dialog and runs the event loop.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>

#include "platform/host/program_host.h"
#include "screensaver/saver_start.h"
#include "screensaver/screensaver.h"

namespace {

// Under a script the pictures come in the same order every run, so dumps compare.
std::function<double()> randomFrom(bool scripted) {
    const auto seed =
        scripted
            ? 0u
            : static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count());
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

} // namespace

int main(int argc, char** argv) {
    using namespace arv;
    const host::ProgramUsage usage{
        .name = "default",
        .purpose = "the artwork screensaver: shows the collection's artwork, one picture after "
                   "another",
        .arguments = "[/s | /c | /p WINDOW | /a]",
        .argumentLines = "  /s             full screen until a key or a mouse button (also with no "
                         "argument)\n"
                         "  /c             the settings dialog\n"
                         "  /p WINDOW      a preview inside X window WINDOW (a decimal number)\n"
                         "  /a             nothing: ends at once\n",
    };
    host::ProgramOptions options;
    if (const std::optional<int> status = host::readCommandLine(argc, argv, usage, options)) {
        return *status;
    }
    std::string error;
    const screensaver::SaverStart start =
        screensaver::saverStartFor(options.otherArguments, std::getenv("XSCREENSAVER_WINDOW"));
    if (!start.problem.empty()) {
        std::cerr << "default: " << start.problem << "\n";
        return host::ProgramHost::kStartFailureStatus;
    }
    if (start.mode == screensaver::SaverMode::Nothing) {
        return 0;
    }
    options.insideWindow = start.window;
    int exitStatus = 0;
    const char* title = start.mode == screensaver::SaverMode::Settings ? "Settings" : "default";
    auto host =
        host::ProgramHost::create(options, title, host::WithoutDisplay::Fail, &error, &exitStatus);
    if (!host) {
        std::cerr << "default: " << error << "\n";
        return exitStatus;
    }
    // Full screen over any panel of the desktop, unless drawing in a window we were given.
    if (start.mode == screensaver::SaverMode::FullScreen && !start.window) {
        host->display().hideTaskbar();
    }
    screensaver::Screensaver saver(
        screensaver::ScreensaverServices{.fs = host->fileSystem(),
                                         .loop = host->loop(),
                                         .system = host->screenSaverService(),
                                         .appDir = host->appDir(),
                                         .random = randomFrom(options.scriptPath.has_value())},
        start.mode);
    saver.start();
    return host->run([&saver](ui::JsonWriter& writer) { saver.writeState(writer); });
}
