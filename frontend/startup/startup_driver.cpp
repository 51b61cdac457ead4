// The start-up driver: the browser's one-shot timer that reads the settings, lays out the
// screen, loads the lists, restores the last position and hands the screen to the player.
#include "frontend/startup/startup_driver.h"

#include "common/paths.h"
#include "frontend/browser/joystick_poll.h"
#include "frontend/catalogue/cached_lists.h"
#include "frontend/presentation/scroll_rate.h"
#include "frontend/startup/front_end.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

// How far outside the form the hidden row list is parked, beyond its own size.
constexpr ui::Twips kParkingDistance = 30000;
constexpr double kPathFontPerHeight = 0.035;

void readSettings(FrontEnd& frontEnd) {
    FrontEndServices& services = frontEnd.services;
    OpenINI(services.fs, frontEnd.AppDir, frontEnd.settings);
    openCfg(services.fs, frontEnd.AppDir, frontEnd.bookKeeping, services.mpFX, services.mpBg);
}

// Two resizes, height then width; each rescales every control while rescaleOnResize holds.
void sizeWindow(FrontEnd& frontEnd) {
    Settings& settings = frontEnd.settings;
    if (settings.yres == 0) {
        settings.xres = frontEnd.startup.desktopWidth;
        settings.yres = frontEnd.startup.desktopHeight;
    }
    frontEnd.main.setHeight(settings.yres * ui::kTwipsPerPixel);
    frontEnd.main.setWidth(settings.xres * ui::kTwipsPerPixel);
}

void scaleThumbSpacing(FrontEnd& frontEnd) {
    SkinLayout& layout = frontEnd.skinLayout;
    layout.thumbSpacing = static_cast<double>(
        roundHalfToEven(layout.thumbSpacing * (frontEnd.main.width() / kDesignWidth)));
}

void paintBackground(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    main.setBackColour(frontEnd.skinScheme.backColour);
    const std::string path =
        frontEnd.settings.ThemesDir + frontEnd.bookKeeping.CurrentSkin + "background.jpg";
    FileSystem& fs = frontEnd.services.fs;
    if (!fs.fileExists(path)) {
        return;
    }
    auto picture = frontEnd.services.desktop.pictureDecoder().loadPicture(fs.resolve(path));
    if (picture) {
        main.setPicture(std::move(picture), path);
    }
}

void parkRowList(MainForm& main) {
    ui::Control& rows = main.control("List1");
    rows.setTop(main.height() + rows.height() + kParkingDistance);
    rows.setLeft(main.width() + rows.width() + kParkingDistance);
}

void waitForIntro(FrontEnd& frontEnd) {
    const media::MediaPlayer& mpIntro = frontEnd.services.mpIntro;
    if (mpIntro.fileName().empty()) {
        return;
    }
    const ui::Timer& timresize = frontEnd.blanker.timer("timresize");
    frontEnd.services.loop.waitFor(
        [&] { return mpIntro.playState() == media::PlayState::Stopped && !timresize.enabled(); });
}

void handOverToPlayer(FrontEnd& frontEnd) {
    frontEnd.blanker.hide();
    frontEnd.main.setFocus();
    frontEnd.main.setMousePointer(ui::MousePointer::Custom);
}

} // namespace

void runStartupDriver(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    main.timer("Timer1").setEnabled(false);
    frontEnd.launchBusy = false;
    main.timer("timScr").setEnabled(true);
    frontEnd.currentDirectory = 0;
    readSettings(frontEnd);
    setRes(frontEnd);
    SetTheme(frontEnd);
    frontEnd.resizer.ReInitialize();
    sizeWindow(frontEnd);
    scaleThumbSpacing(frontEnd);
    SetListSize(frontEnd);
    frontEnd.startup.rescaleOnResize = false;
    paintBackground(frontEnd);
    if (!loadCachedLists(frontEnd)) {
        return;
    }
    getKeys(frontEnd.services.fs, frontEnd.AppDir, frontEnd.keys);
    restoreLastPosition(frontEnd);
    parkRowList(main);
    GetJoyKeys(frontEnd.services.fs, frontEnd.AppDir, frontEnd.keys);
    GetStickKeys(frontEnd.services.fs, frontEnd.AppDir, frontEnd.keys);
    makeVis(frontEnd);
    ui::Control& path = main.control("lblPath");
    path.setFontSize(kPathFontPerHeight * path.height());
    setSRate(main, frontEnd.settings.listScrollRate);
    RefreshList(frontEnd);
    cabRefresh(frontEnd);
    waitForIntro(frontEnd);
    handOverToPlayer(frontEnd);
    // FIXME: the holiday effects start here on 25 December and 31 October.
}

} // namespace arv::frontend
