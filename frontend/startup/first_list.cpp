// The start-up's first-list step.
#include "frontend/startup/first_list.h"

#include "common/paths.h"
#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/catalogue/list_cache.h"
#include "frontend/catalogue/master_list.h"

namespace arv::frontend {

FirstList::FirstList(const Collaborators& with)
    : m_appDir(with.appDir), m_browserHooks(with.browserHooks), m_catalogueView(with.catalogueView),
      m_fs(with.fs) {}

// Both checks look only at two files in the AppDir: the cached list path built with 0 and the
// master list.
bool FirstList::isFirstStart() {
    FileSystem& fs = m_fs;
    return !fs.fileExists(listCachePath(m_appDir, 0)) &&
           fs.fileExists(joinPath(m_appDir, kMasterListFileName));
}

bool FirstList::hasNoGameListYet() {
    FileSystem& fs = m_fs;
    return !fs.fileExists(listCachePath(m_appDir, 0)) &&
           !fs.fileExists(joinPath(m_appDir, kMasterListFileName));
}

// The two checks can never both hold, since one needs the master list and the other its absence.
// With a cached list present both are false and the answer is Nothing. E.g. no cache and a master
// list present gives Catalogue.
FirstList::Need FirstList::need() {
    const bool firstStart = isFirstStart();
    const bool noGameListYet = hasNoGameListYet();
    if (firstStart) {
        return Need::Catalogue;
    }
    return noGameListYet ? Need::GameList : Need::Nothing;
}

// Nothing would be shown and nobody would say why, so the catalogue is built for the player.
void FirstList::make(Need need) {
    // Catalogue is rebuilt through the catalogue view, GameList goes through the browser's
    // makeFirstList hook, and Nothing does nothing.
    if (need == Need::Catalogue) {
        m_catalogueView.refreshIt();
    } else if (need == Need::GameList) {
        callHook(m_browserHooks.makeFirstList);
    }
}

} // namespace arv::frontend
