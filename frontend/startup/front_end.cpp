#include "frontend/startup/front_end.h"

namespace arv::frontend {

FrontEnd::FrontEnd(const FrontEndServices& frontEndServices, std::string appDir)
    : services(frontEndServices), AppDir(std::move(appDir)),
      pictureLoader(frontEndServices.fs, LoadMode::FrontEnd), blanker(*this), background(*this),
      main(*this) {
    resizer.setSourceForm(main);
    catalogue.hooks.RefreshList = [this] { RefreshList(*this); };
    catalogue.hooks.cabRefresh = [this] { cabRefresh(*this); };
    catalogue.hooks.showLogo = [this] { return skinLayout.showLogo; };
}

void FrontEnd::start() {
    blanker.show();
}

} // namespace arv::frontend
