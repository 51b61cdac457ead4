// The rescan: reloads the master list and rebuilds every directory and its list cache.
#include "frontend/catalogue/rescan.h"

#include "frontend/catalogue/populate_list.h"
#include "frontend/catalogue/status_text.h"
#include "frontend/catalogue/vdirs.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

// Lets pending events run, as the rescan does at two points; false when one ended the
// program.
bool letEventsRun(FrontEnd& frontEnd) {
    frontEnd.services.loop.doEvents();
    return !frontEnd.services.loop.quitting();
}

void showStatusLabel(FrontEnd& frontEnd) {
    ui::Control& status = frontEnd.main.control("lblStatus");
    status.setVisible(true);
    status.bringToFront();
    showStatus(frontEnd, kClearingStatus);
}

} // namespace

void refreshIt(FrontEnd& frontEnd) {
    if (!letEventsRun(frontEnd)) {
        return;
    }
    showStatusLabel(frontEnd);
    // A rescan is how the player tells us ROM folders and lists changed on disk.
    frontEnd.services.fs.invalidateCache();
    Catalogue& catalogue = frontEnd.catalogue;
    // Without a master list nothing else changes, the shown directory included.
    if (!catalogue.masterList.load(frontEnd.services.fs, frontEnd.AppDir)) {
        showStatus(frontEnd, kMasterListMissingStatus);
        return;
    }
    frontEnd.currentDirectory = 0;
    frontEnd.main.control("List1").clearItems();
    if (!letEventsRun(frontEnd)) {
        return;
    }
    clearArrays(catalogue);
    showStatus(frontEnd, kInitialisingStatus);
    if (!OpenVdirs(frontEnd)) {
        return;
    }
    frontEnd.currentDirectory = 0;
    populateList(frontEnd);
    catalogue.RefreshList();
    catalogue.cabRefresh();
}

} // namespace arv::frontend
