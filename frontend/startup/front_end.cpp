// The front end's global state: the services it runs on, the settings, the forms and the
// values every subsystem shares. One object per run, owned by main().
#include "frontend/startup/front_end.h"

#include "frontend/launcher/run_emu.h"
#include "frontend/media/music.h"
#include "frontend/media/sound_effects.h"

namespace arv::frontend {

FrontEnd::FrontEnd(const FrontEndServices& frontEndServices, std::string appDir)
    : services(frontEndServices), AppDir(std::move(appDir)),
      pictureLoader(frontEndServices.fs, LoadMode::FrontEnd), blanker(*this), background(*this),
      main(*this), keysForm(*this), searchForm(*this), info(*this), menus(*this, main) {
    resizer.setSourceForm(main);
    catalogue.hooks.RefreshList = [this] { RefreshList(*this); };
    catalogue.hooks.cabRefresh = [this] { cabRefresh(*this); };
    catalogue.hooks.showLogo = [this] { return skinLayout.showLogo; };
    browserHooks.showInfo = [this] { info.open(); };
    browserHooks.showMenu = [this] { menus.menu.open(); };
    browserHooks.runEmu = [this] { runEmu(*this); };
    browserHooks.PlayPop = [this] { PlayPop(*this); };
    browserHooks.PlayCom = [this] { PlayCom(*this); };
    browserHooks.nextPiece = [this] { nextPiece(*this); };
    browserHooks.previousPiece = [this] { previousPiece(*this); };
    services.mpBg.onPlayStateChange = [this](media::PlayState, media::PlayState newState) {
        musicStateChanged(*this, newState);
    };
    services.mpFX.onPlayStateChange = [this](media::PlayState, media::PlayState newState) {
        effectsStateChanged(*this, newState);
    };
}

// The players outlive the front end in tests, so they must not call back into it.
FrontEnd::~FrontEnd() {
    services.mpBg.onPlayStateChange = nullptr;
    services.mpFX.onPlayStateChange = nullptr;
}

void FrontEnd::start() {
    blanker.show();
}

} // namespace arv::frontend
