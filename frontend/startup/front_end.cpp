#include "frontend/startup/front_end.h"

namespace arv::frontend {

FrontEnd::FrontEnd(const FrontEndServices& frontEndServices, std::string appDir)
    : services(frontEndServices), AppDir(std::move(appDir)),
      pictureLoader(frontEndServices.fs, LoadMode::FrontEnd), blanker(*this), background(*this),
      main(*this), keysForm(*this), searchForm(*this), info(*this) {
    resizer.setSourceForm(main);
    catalogue.hooks.RefreshList = [this] { RefreshList(*this); };
    catalogue.hooks.cabRefresh = [this] { cabRefresh(*this); };
    catalogue.hooks.showLogo = [this] { return skinLayout.showLogo; };
    browserHooks.showInfo = [this] { info.open(); };
}

void FrontEnd::start() {
    blanker.show();
}

} // namespace arv::frontend
