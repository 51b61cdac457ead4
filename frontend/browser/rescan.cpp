// The rescan on the browser: its progress on the status label, events let run at its pauses,
// and its outcome shown.
#include <string>

#include "common/call_hook.h"
#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/catalogue/rescan_texts.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/save_failures.h"

namespace arv::frontend {

namespace {

using Result = RescanOutcome::Result;

} // namespace

bool CatalogueView::letEventsRun() {
    // The rescan holds the loop for long; keys and a request to end the program are taken here.
    m_loop.doEvents();
    return !m_loop.quitting();
}

void CatalogueView::show(const std::string& text) {
    showStatus(text);
}

bool CatalogueView::mayGoOn(Pause pause) {
    if (pause == Pause::BeforeRebuilding) {
        m_browsing.selection.setDirectory(0);
        m_main.rowList().clearItems();
        m_browsing.selection.setRow(-1);
        return letEventsRun();
    }
    if (!letEventsRun()) {
        return false;
    }
    // The status label comes up for the texts that follow.
    ui::Control& status = m_main.statusLabel();
    status.setVisible(true);
    status.bringToFront();
    return true;
}

void CatalogueView::refreshIt() {
    const RescanOutcome outcome = RescanJob(m_fs, m_appDir, m_catalogue).run(*this);
    switch (outcome.result) {
    case Result::Stopped:
        return;
    case Result::NoMasterList:
        showStatus(kMasterListMissingStatus);
        return;
    case Result::DirsFileUnusable:
        endForDirsFile(outcome.reason);
        return;
    case Result::NoRomFolder:
        showStatus(kNoRomFolderStatus);
        return;
    case Result::ListsWritten:
    case Result::ListsNotSaved:
        break;
    }
    directoriesBuilt(outcome);
    // Events let run during the rescan may have shown another directory.
    m_browsing.selection.setDirectory(0);
    populateList();
    m_browsing.selection.show();
}

void CatalogueView::directoriesBuilt(const RescanOutcome& outcome) {
    m_browsing.lastDirectory = outcome.directories - 1;
    m_main.statusLabel().setVisible(false);
    // The new lists are shown either way; their failed save is told as any other.
    if (outcome.result == Result::ListsNotSaved) {
        m_saveFailures.attempt(kListsNotSaved, [&outcome](std::string* error) {
            *error = outcome.reason;
            return false;
        });
    }
    callHook(m_browserHooks.directoriesRead);
}

} // namespace arv::frontend
