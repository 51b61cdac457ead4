// The browser filled from the catalogue: the row list, path label, logo and status label at
// start-up, after a rescan and on a change of directory.
#pragma once

#include <optional>
#include <string>

#include "frontend/browser/title_index.h"
#include "frontend/catalogue/rescan_job.h"
#include "frontend/catalogue/virtual_directory.h"
#include "platform/file_system.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "shared/ui/load_png.h"

namespace arv::frontend {

class SaveFailures;

class Catalogue;
class ListPage;
class MainForm;
struct BrowserHooks;
struct BrowsingState;
struct SkinLayout;

// Reads and rebuilds the catalogue and shows it in the browser; the rescan's progress goes on
// the status label.
class CatalogueView final : private RescanProgress {
public:
    struct Collaborators {
        const std::string& appDir;
        BrowserHooks& browserHooks;
        BrowsingState& browsing;
        Catalogue& catalogue;
        ui::Desktop& desktop;
        FileSystem& fs;
        SaveFailures& saveFailures;
        ListPage& listPage;
        ui::EventLoop& loop;
        MainForm& main;
        PictureLoader& pictureLoader;
        const SkinLayout& skinLayout;
    };

    explicit CatalogueView(const Collaborators& with);

    // Reads the cache files from directory 0 on while they exist; when directory 0 has games,
    // reads dirs.ini and shows directory 0. False when the program is ending because dirs.ini
    // is missing or damaged.
    bool loadCachedLists();
    // Shows the saved directory with the saved row highlighted, when directory 0 was shown and
    // the saved directory exists and has that row; otherwise changes nothing.
    void restoreLastPosition(long long savedDirectory, long long savedRow);
    // The hidden list `List1` gets the titles of the directory's rows, or "No Games Available"
    // when it has none, and its first entry is highlighted.
    void populateList();
    // The titles `populateList` put in the row list, for letter jumps and the search; indexed
    // at the first use, so a change of directory does not pay for it.
    const TitleIndex& titles();
    // Runs the rescan and ends showing directory 0 with its first game highlighted. Without
    // masterlist.lst, or when none of the ROM folders of dirs.ini exists, it only says so on
    // the status label, and the lists, their cache files and the shown directory stay as they
    // were.
    void refreshIt();
    void showStatus(std::string text);
    // Why no directory has a game, as the player is told; none when one has.
    std::optional<std::string> whyNoGames();
    // Reads the folders and each directory's logo, caption and clone rule; builds nothing.
    // Without a usable dirs.ini it tells the user, runs the exit sequence and answers false.
    bool OpenVdirsInitial();

private:
    int readCacheFiles();
    // The logo is fitted into the skin's `xlogo` box; without the skin's flag or the file, the
    // logo is hidden and emptied.
    void showDirectoryLogo(const VirtualDirectory& directory);
    void show(const std::string& text) override;
    bool mayGoOn(Pause pause) override;
    // Lets pending events run; false when one ended the program.
    bool letEventsRun();
    // The rescan's new lists: counted, their failed save told, and followed by further
    // directories.
    void directoriesBuilt(const RescanOutcome& outcome);
    // The front end cannot browse without dirs.ini, so a missing or damaged one ends it.
    void endForDirsFile(const std::string& error);

    const std::string& m_appDir;
    BrowserHooks& m_browserHooks;
    BrowsingState& m_browsing;
    Catalogue& m_catalogue;
    ui::Desktop& m_desktop;
    FileSystem& m_fs;
    SaveFailures& m_saveFailures;
    ListPage& m_listPage;
    ui::EventLoop& m_loop;
    MainForm& m_main;
    PictureLoader& m_pictureLoader;
    const SkinLayout& m_skinLayout;
    TitleIndex m_titles;
    int m_titlesDirectory = 0;
    bool m_titlesIndexed = false;
};

} // namespace arv::frontend
