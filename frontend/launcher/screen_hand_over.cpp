// The blocking run of a child program with the screen handed over to it.
#include "frontend/launcher/screen_hand_over.h"

#include "frontend/startup/front_end.h"

namespace arv::frontend {

bool runHandingOverScreen(FrontEnd& frontEnd, std::string_view commandLine) {
    FrontEndServices& services = frontEnd.services;
    services.loop.draw();
    services.display.yieldScreen();
    const ShellOptions options{windowStyleForLaunchStyle(frontEnd.settings.launchStyle), {}};
    const bool started = services.processRunner.ShellAndWait(commandLine, options);
    services.display.reclaimScreen();
    return started;
}

} // namespace arv::frontend
