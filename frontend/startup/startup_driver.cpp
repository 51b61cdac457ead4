// The start-up driver: the browser's one-shot timer that reads the settings, lays out the
// screen, loads the lists, restores the last position and hands the screen to the player.
#include "frontend/startup/startup_driver.h"

#include "frontend/media/holidays.h"
#include "frontend/presentation/main_form.h"
#include "frontend/startup/first_list.h"
#include "frontend/startup/startup_cover.h"
#include "frontend/startup/startup_layout.h"
#include "frontend/startup/startup_notices.h"
#include "frontend/startup/startup_restore.h"
#include "frontend/state/browsing_state.h"

namespace arv::frontend {

StartupDriver::StartupDriver(const Collaborators& with)
    : m_browsing(with.browsing), m_firstList(with.firstList), m_holidays(with.holidays),
      m_loop(with.loop), m_main(with.main), m_cover(with.cover), m_layout(with.layout),
      m_notices(with.notices), m_restore(with.restore) {
    m_main.Timer1().onTick = [this] { runStartupDriver(); };
}

void StartupDriver::handOverToPlayer() {
    m_main.setFocus();
    m_main.setMousePointer(ui::MousePointer::Custom);
}

void StartupDriver::runStartupDriver() {
    MainForm& main = m_main;
    main.Timer1().setEnabled(false);
    m_browsing.launchBusy = false;
    main.timScr().setEnabled(true);
    m_browsing.selection.setDirectory(0);
    m_restore.readSettings();
    m_layout.layOut();
    const FirstList::Need need = m_firstList.need();
    if (!m_restore.restoreLists()) {
        return;
    }
    m_layout.drawFirstPage();
    m_cover.liftAfterIntro();
    // In view, before the keys are the player's.
    m_firstList.make(need);
    if (m_loop.quitting()) {
        return;
    }
    handOverToPlayer();
    m_notices.tellWhatIsWrong();
    m_holidays.startHolidayOfToday();
}

} // namespace arv::frontend
