#include "frontend/launcher/exit_sequence.h"

#include "frontend/startup/front_end.h"

namespace arv::frontend {

void exitFrontEnd(FrontEnd& frontEnd) {
    FrontEndServices& services = frontEnd.services;
    SaveCfg(services.fs, frontEnd.AppDir, frontEnd.bookKeeping, services.mpFX);
    // FIXME: the previews stop here, and the display switcher returns to the monitor.
    if (frontEnd.startup.desktopWidth != frontEnd.settings.xres) {
        services.display.restoreMode();
    }
    // FIXME: power off when ShutDownOnExit is set.
    services.display.showTaskbar();
    services.loop.quit(0);
}

} // namespace arv::frontend
