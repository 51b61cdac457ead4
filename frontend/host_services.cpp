// The front end's services taken from a program host, for the programs that run the front end.
#include "frontend/host_services.h"

namespace arv::frontend {

FrontEndServices servicesFrom(host::ProgramHost& host) {
    return {
        .fs = host.fileSystem(),
        .processRunner = host.processRunner(),
        .desktop = host.desktop(),
        .loop = host.loop(),
        .display = host.display(),
        .joystick = host.joystick(),
        .mpBg = host.createMediaPlayer(),
        .mpFX = host.createMediaPlayer(),
        .mpIntro = host.createVideoPlayer(),
        .power = host.power(),
        .keyChords = host.keyChords(),
        .viewers = host.viewers(),
        .calendar = host.calendar(),
        .windowEffects = &host.windowEffects(),
        .heldKeys = &host.heldKeys(),
        .folderLock = &host.folderLock(),
        .quitSignals = &host.quitSignals(),
    };
}

} // namespace arv::frontend
