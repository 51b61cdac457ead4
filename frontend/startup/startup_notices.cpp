// What is wrong at start-up, on the status line and on standard error.
#include "frontend/startup/startup_notices.h"

#include <iostream>
#include <vector>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/presentation/skin.h"

namespace arv::frontend {

namespace {

// Written and removed at once, to learn whether the AppDir takes files.
constexpr const char* kWriteProbeName = ".arvello-write-check";
constexpr const char* kReadOnlyAppDirNotice =
    "Settings and favourites cannot be saved: the Arvello folder is read-only";

} // namespace

StartupNotices::StartupNotices(const Collaborators& with)
    : m_appDir(with.appDir), m_catalogueView(with.catalogueView), m_fs(with.fs),
      m_statusLabel(with.statusLabel), m_skin(with.skin) {}

// The first of them is shown, and each is written on standard error (the skin's with its
// file, when it was read).
void StartupNotices::tellWhatIsWrong() {
    std::vector<std::string> notices;
    const std::optional<std::string>& skinProblem = m_skin.layoutProblem();
    if (skinProblem) {
        notices.push_back(*skinProblem);
    }
    for (const std::optional<std::string>& notice :
         {m_catalogueView.whyNoGames(), appDirKeepsNothing()}) {
        if (notice) {
            std::cerr << "Arvello: " << *notice << " (" << m_appDir << ")\n" << std::flush;
            notices.push_back(*notice);
        }
    }
    if (notices.empty()) {
        return;
    }
    ui::Control& status = m_statusLabel;
    status.setText(notices.front());
    status.setVisible(true);
    status.bringToFront();
}

// Settings, the position and the favourites are written into the AppDir as the program goes;
// a folder that takes no file would lose them without a word.
std::optional<std::string> StartupNotices::appDirKeepsNothing() {
    FileSystem& fs = m_fs;
    const std::string probe = joinPath(m_appDir, kWriteProbeName);
    if (!fs.writeFileAtomic(probe, "")) {
        return kReadOnlyAppDirNotice;
    }
    ignoreFailure([&] { return fs.removeFile(probe); });
    return std::nullopt;
}

} // namespace arv::frontend
