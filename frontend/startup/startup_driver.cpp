// The start-up driver: the browser's one-shot timer that reads the settings, lays out the
// screen, loads the lists, restores the last position and hands the screen to the player.
#include "frontend/startup/startup_driver.h"

#include <iostream>
#include <optional>
#include <vector>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/browser/joystick_poll.h"
#include "frontend/catalogue/list_cache.h"
#include "frontend/catalogue/master_list.h"
#include "frontend/media/holidays.h"
#include "frontend/presentation/artwork.h"
#include "frontend/presentation/form_resize.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/scroll_rate.h"
#include "frontend/presentation/skin.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/startup/blanker_form.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/key_bindings.h"
#include "frontend/state/settings.h"
#include "frontend/state/startup_state.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

// Written and removed at once, to learn whether the AppDir takes files.
constexpr const char* kWriteProbeName = ".arvello-write-check";
constexpr const char* kReadOnlyAppDirNotice =
    "Settings and favourites cannot be saved: the Arvello folder is read-only";

// How far outside the form the hidden row list is parked, beyond its own size.
constexpr ui::Twips kParkingDistance = 30000;
constexpr double kPathFontPerHeight = 0.035;

void parkRowList(MainForm& main) {
    ui::Control& rows = main.rowList();
    rows.setTop(main.height() + rows.height() + kParkingDistance);
    rows.setLeft(main.width() + rows.width() + kParkingDistance);
}

} // namespace

StartupDriver::StartupDriver(const Collaborators& with)
    : m_appDir(with.appDir), m_artwork(with.artwork), m_blanker(with.blanker),
      m_bookKeeping(with.bookKeeping), m_browserHooks(with.browserHooks), m_browsing(with.browsing),
      m_catalogueView(with.catalogueView), m_desktop(with.desktop), m_fs(with.fs),
      m_holidays(with.holidays), m_keys(with.keys), m_listPage(with.listPage), m_loop(with.loop),
      m_main(with.main), m_mpBg(with.mpBg), m_mpFX(with.mpFX), m_mpIntro(with.mpIntro),
      m_resizer(with.resizer), m_settings(with.settings), m_skin(with.skin),
      m_skinLayout(with.skinLayout), m_skinScheme(with.skinScheme), m_startup(with.startup) {
    m_main.Timer1().onTick = [this] { runStartupDriver(); };
    m_main.timLock().onTick = [this] {
        m_blanker.hide();
        m_main.setEnabled(true);
        m_main.timLock().setEnabled(false);
    };
    m_main.afterLoad = [this] { m_startup.rescaleOnResize = true; };
    m_main.onResize = [this] {
        if (m_startup.rescaleOnResize) {
            m_resizer.ScaleControls();
        }
    };
}

void StartupDriver::readSettings() {
    OpenINI(m_fs, m_appDir, m_settings);
    openCfg(m_fs, m_appDir, m_bookKeeping, m_mpFX, m_mpBg);
}

// The screen is turned before anything is laid out, and the browser is designed on the
// canvas of that turn.
void StartupDriver::turnScreen() {
    const ui::ScreenRotation rotation = m_settings.rotate;
    m_desktop.setRotation(rotation);
    const DesignCanvas canvas = designCanvasFor(rotation);
    MainForm& main = m_main;
    if (main.width() == canvas.width && main.height() == canvas.height) {
        return;
    }
    // A new canvas is a new design, not a size to scale the old layout to.
    m_startup.rescaleOnResize = false;
    main.move(main.left(), main.top(), canvas.width, canvas.height);
    m_startup.rescaleOnResize = true;
}

void StartupDriver::sizeWindow() {
    Settings& settings = m_settings;
    // Either size 0 takes the desktop's: a width of 0 would leave the browser nothing to draw on.
    if (settings.yres == 0 || settings.xres == 0) {
        settings.xres = m_startup.desktopWidth;
        settings.yres = m_startup.desktopHeight;
    }
    m_main.setHeight(layoutHeightPixels(settings) * ui::kTwipsPerPixel);
    m_main.setWidth(layoutWidthPixels(settings) * ui::kTwipsPerPixel);
}

void StartupDriver::scaleThumbSpacing() {
    SkinLayout& layout = m_skinLayout;
    const ui::Twips canvasWidth = designCanvasFor(m_settings.rotate).width;
    layout.thumbSpacing =
        static_cast<double>(roundHalfToEven(layout.thumbSpacing * (m_main.width() / canvasWidth)));
}

void StartupDriver::paintBackground() {
    MainForm& main = m_main;
    main.setBackColour(m_skinScheme.backColour);
    const std::string path = m_settings.ThemesDir + m_bookKeeping.CurrentSkin + "background.jpg";
    FileSystem& fs = m_fs;
    if (!fs.fileExists(path)) {
        return;
    }
    auto picture = m_desktop.pictureDecoder().loadPicture(fs.resolve(path));
    if (picture) {
        main.setPicture(std::move(picture), path);
    }
}

void StartupDriver::waitForIntro() {
    const media::MediaPlayer& mpIntro = m_mpIntro;
    if (mpIntro.fileName().empty()) {
        return;
    }
    const ui::Timer& timresize = m_blanker.timresize();
    m_loop.waitFor(
        [&] { return mpIntro.playState() == media::PlayState::Stopped && !timresize.enabled(); });
}

bool StartupDriver::isFirstStart() {
    FileSystem& fs = m_fs;
    return !fs.fileExists(listCachePath(m_appDir, 0)) &&
           fs.fileExists(joinPath(m_appDir, kMasterListFileName));
}

bool StartupDriver::hasNoGameListYet() {
    FileSystem& fs = m_fs;
    return !fs.fileExists(listCachePath(m_appDir, 0)) &&
           !fs.fileExists(joinPath(m_appDir, kMasterListFileName));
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
    m_browsing.currentDirectory = 0;
    readSettings();
    turnScreen();
    m_skin.setRes();
    m_skin.SetTheme();
    m_resizer.ReInitialize();
    sizeWindow();
    scaleThumbSpacing();
    m_listPage.SetListSize();
    m_startup.rescaleOnResize = false;
    paintBackground();
    const bool firstStart = isFirstStart();
    const bool noGameListYet = hasNoGameListYet();
    if (!m_catalogueView.loadCachedLists()) {
        return;
    }
    getKeys(m_fs, m_appDir, m_keys);
    m_catalogueView.restoreLastPosition(m_bookKeeping.savedDirectory, m_bookKeeping.savedRow);
    parkRowList(main);
    GetJoyKeys(m_fs, m_appDir, m_keys);
    GetStickKeys(m_fs, m_appDir, m_keys);
    m_listPage.makeVis();
    ui::Control& path = main.pathLabel();
    path.setFontSize(kPathFontPerHeight * path.height());
    setSRate(main, m_settings.listScrollRate);
    m_listPage.RefreshList();
    m_artwork.cabRefresh();
    waitForIntro();
    m_blanker.hide();
    // Nothing would be shown and nobody would say why, so the catalogue is built for the
    // player, in view, before the keys are theirs.
    if (firstStart) {
        m_catalogueView.refreshIt();
    } else if (noGameListYet) {
        callHook(m_browserHooks.makeFirstList);
    }
    if (m_loop.quitting()) {
        return;
    }
    handOverToPlayer();
    tellWhatIsWrong();
    m_holidays.startHolidayOfToday();
}

// A skin that could not be read in full, a browser without a single game or an AppDir that
// keeps nothing is said on the screen, where the player looks, the first of them, and each on
// standard error (the skin's with its file, when it was read).
void StartupDriver::tellWhatIsWrong() {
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
    ui::Control& status = m_main.statusLabel();
    status.setText(notices.front());
    status.setVisible(true);
    status.bringToFront();
}

// Settings, the position and the favourites are written into the AppDir as the program goes;
// a folder that takes no file would lose them without a word.
std::optional<std::string> StartupDriver::appDirKeepsNothing() {
    FileSystem& fs = m_fs;
    const std::string probe = joinPath(m_appDir, kWriteProbeName);
    if (!fs.writeFileAtomic(probe, "")) {
        return kReadOnlyAppDirNotice;
    }
    ignoreFailure([&] { return fs.removeFile(probe); });
    return std::nullopt;
}

} // namespace arv::frontend
