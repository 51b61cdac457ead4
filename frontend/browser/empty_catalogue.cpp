// Why the browser has no game to show: a player facing an empty screen learns what is missing
// and what to do, without reading standard error.
#include <algorithm>

#include "common/paths.h"
#include "frontend/browser/catalogue_texts.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/catalogue/master_list.h"
#include "frontend/state/browsing_state.h"

namespace arv::frontend {

namespace {

bool holdsText(const std::optional<std::string>& file) {
    return file && std::any_of(file->begin(), file->end(),
                               [](char c) { return c != ' ' && c != '\r' && c != '\n'; });
}

} // namespace

std::optional<std::string> CatalogueView::whyNoGames() {
    const Catalogue& catalogue = m_catalogue;
    for (int directory = 0; directory <= m_browsing.lastDirectory; ++directory) {
        if (!catalogue.list(directory).empty()) {
            return std::nullopt;
        }
    }
    if (!m_fs.fileExists(joinPath(m_appDir, kDirsFileName))) {
        return kNoDirsNotice;
    }
    if (!holdsText(m_fs.readFile(joinPath(m_appDir, kMasterListFileName)))) {
        return kNoGameListNotice;
    }
    return kNoGamesFoundNotice;
}

} // namespace arv::frontend
