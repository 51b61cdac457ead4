// The start-up's restore.
#include "frontend/startup/startup_restore.h"

#include "frontend/browser/catalogue_view.h"
#include "frontend/browser/joystick_poll.h"
#include "frontend/presentation/main_form.h"
#include "frontend/state/key_bindings.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

// How far outside the form the hidden row list is parked, beyond its own size.
constexpr ui::Twips kParkingDistance = 30000;

// Moves the row list off the form, below and right of it by its own size plus kParkingDistance;
// e.g. a 7680-wide form and a 2000-wide list put its left at 39680.
void parkRowList(MainForm& main) {
    ui::Control& rows = main.rowList();
    rows.setTop(main.height() + rows.height() + kParkingDistance);
    rows.setLeft(main.width() + rows.width() + kParkingDistance);
}

} // namespace

StartupRestore::StartupRestore(const Collaborators& with)
    : m_appDir(with.appDir), m_bookKeeping(with.bookKeeping), m_catalogueView(with.catalogueView),
      m_fs(with.fs), m_keys(with.keys), m_main(with.main), m_mpBg(with.mpBg), m_mpFX(with.mpFX),
      m_settings(with.settings) {}

void StartupRestore::readSettings() {
    // The INI settings are read before the cfg, which also takes the effects and background
    // players.
    OpenINI(m_fs, m_appDir, m_settings);
    openCfg(m_fs, m_appDir, m_bookKeeping, m_mpFX, m_mpBg);
}

bool StartupRestore::restoreLists() {
    // Failed lists stop here: the keys are not read and no position is restored.
    if (!m_catalogueView.loadCachedLists()) {
        return false;
    }
    getKeys(m_fs, m_appDir, m_keys);
    m_catalogueView.restoreLastPosition(m_bookKeeping.savedDirectory, m_bookKeeping.savedRow);
    // Parked only after the last position is restored on it.
    parkRowList(m_main);
    GetJoyKeys(m_fs, m_appDir, m_keys);
    GetStickKeys(m_fs, m_appDir, m_keys);
    return true;
}

} // namespace arv::frontend
