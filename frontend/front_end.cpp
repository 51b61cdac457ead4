// The front end's composition root: builds every subsystem with the collaborators it uses
// and wires the work they ask of each other.
#include "frontend/front_end.h"

#include "frontend/startup/app_dir_lock.h"

#include "platform/ui/scene_dump.h"

namespace arv::frontend {

namespace {

// Writes the player as an object under the given key, with its file name, play state as an int,
// and volume. The caller must have an object open to hold that key.
void writePlayer(ui::JsonWriter& writer, const char* name, const media::MediaPlayer& player) {
    writer.key(name).beginObject();
    writer.key("fileName").string(player.fileName());
    writer.key("playState").number(static_cast<int>(player.playState()));
    writer.key("volume").number(player.volume());
    writer.endObject();
}

} // namespace

// Members are built in their declaration order, not the order written in this list. Several
// collaborator structs bind references to members that may not be built yet, such as background
// and main for blanker. previews dereferences screenvideo2 and Sw1, which the viewer factories
// make from main's controls, so those pointers must already be filled when previews is built.
// fontForm, screensaverForm, skinForm and generateForm call optionScreen() and numberScreen()
// here, which read members such as menu, keys and soundEffects by reference.
FrontEnd::FrontEnd(const FrontEndServices& frontEndServices, std::string appDir)
    : services(frontEndServices), AppDir(std::move(appDir)),
      outsideNames({.desktop = frontEndServices.desktop}),
      pictureLoader(frontEndServices.fs, LoadMode::FrontEnd),
      blanker({.appDir = AppDir,
               .background = background,
               .bookKeeping = bookKeeping,
               .desktop = services.desktop,
               .display = services.display,
               .fs = services.fs,
               .joystick = services.joystick,
               .keyChords = services.keyChords,
               .loop = services.loop,
               .main = main,
               .mpIntro = services.mpIntro,
               .settings = settings,
               .startup = startup}),
      background({.desktop = services.desktop, .main = main}), main(services.desktop),
      listPage({.artwork = artwork,
                .loop = services.loop,
                .main = main,
                .settings = settings,
                .skinLayout = skinLayout,
                .skinScheme = skinScheme}),
      artwork({.bookKeeping = bookKeeping,
               .browsing = browsing,
               .catalogue = catalogue,
               .desktop = services.desktop,
               .fs = services.fs,
               .listPage = listPage,
               .main = main,
               .outsideNames = outsideNames,
               .pictureLoader = pictureLoader,
               .previewHandOver = previewHandOver,
               .previewHooks = previewHooks,
               .settings = settings,
               .skinLayout = skinLayout}),
      skin({.bookKeeping = bookKeeping,
            .fs = services.fs,
            .listPage = listPage,
            .main = main,
            .mpFX = services.mpFX,
            .outsideNames = outsideNames,
            .pictureLoader = pictureLoader,
            .settings = settings,
            .skinLayout = skinLayout,
            .skinScheme = skinScheme}),
      highlightHold({.listPage = listPage,
                     .main = main,
                     .settings = settings,
                     .skinLayout = skinLayout,
                     .skinScheme = skinScheme}),
      screenvideo2(services.viewers.createVideoViewer(main.videoViewerControl())),
      Sw1(services.viewers.createCabinetViewer(main.cabinetViewerControl())),
      previews({.appDir = AppDir,
                .browsing = browsing,
                .catalogue = catalogue,
                .fs = services.fs,
                .highlightHold = highlightHold,
                .loop = services.loop,
                .main = main,
                .outsideNames = outsideNames,
                .previewHandOver = previewHandOver,
                .settings = settings,
                .skinLayout = skinLayout,
                .screenvideo2 = *screenvideo2,
                .Sw1 = *Sw1,
                .windowEffects = services.windowEffects}),
      menuFamily({.desktop = services.desktop,
                  .main = main,
                  .settings = settings,
                  .skinScheme = skinScheme,
                  .windowEffects = services.windowEffects}),
      music({.bookKeeping = bookKeeping,
             .fs = services.fs,
             .main = main,
             .mpBg = services.mpBg,
             .mpFX = services.mpFX,
             .settings = settings}),
      soundEffects({.bookKeeping = bookKeeping, .mpFX = services.mpFX, .music = music}),
      soundKeys({.bookKeeping = bookKeeping,
                 .main = main,
                 .mpBg = services.mpBg,
                 .mpFX = services.mpFX,
                 .music = music}),
      catalogueView({.appDir = AppDir,
                     .artwork = artwork,
                     .bookKeeping = bookKeeping,
                     .browserHooks = browserHooks,
                     .browsing = browsing,
                     .catalogue = catalogue,
                     .desktop = services.desktop,
                     .fs = services.fs,
                     .saveFailures = saveFailures,
                     .listPage = listPage,
                     .loop = services.loop,
                     .main = main,
                     .pictureLoader = pictureLoader,
                     .skinLayout = skinLayout}),
      navigation({.artwork = artwork,
                  .browserHooks = browserHooks,
                  .browsing = browsing,
                  .catalogueView = catalogueView,
                  .listPage = listPage,
                  .loop = services.loop,
                  .main = main,
                  .music = music,
                  .soundEffects = soundEffects}),
      repeatTimers({.main = main, .navigation = navigation, .settings = settings}),
      keysForm({.appDir = AppDir,
                .desktop = services.desktop,
                .fs = services.fs,
                .saveFailures = saveFailures,
                .keys = keys,
                .main = main,
                .settings = settings,
                .skinScheme = skinScheme}),
      searchForm({.artwork = artwork,
                  .desktop = services.desktop,
                  .keys = keys,
                  .listPage = listPage,
                  .main = main,
                  .navigation = navigation,
                  .previewHooks = previewHooks,
                  .skinScheme = skinScheme}),
      browserInput({.bookKeeping = bookKeeping,
                    .browserHooks = browserHooks,
                    .browsing = browsing,
                    .highlightHold = highlightHold,
                    .keys = keys,
                    .main = main,
                    .navigation = navigation,
                    .previewHooks = previewHooks,
                    .repeatTimers = repeatTimers,
                    .searchForm = searchForm,
                    .settings = settings,
                    .soundKeys = soundKeys}),
      browserWindow({.bookKeeping = bookKeeping,
                     .browsing = browsing,
                     .highlightHold = highlightHold,
                     .listMouse = listMouse,
                     .listPage = listPage,
                     .main = main,
                     .navigation = navigation}),
      listMouse({.browserInput = browserInput,
                 .display = services.display,
                 .highlightHold = highlightHold,
                 .listPage = listPage,
                 .loop = services.loop,
                 .main = main,
                 .navigation = navigation,
                 .settings = settings}),
      joystickPoll({.browserHooks = browserHooks,
                    .browserInput = browserInput,
                    .desktop = services.desktop,
                    .joystick = services.joystick,
                    .keys = keys,
                    .main = main,
                    .settings = settings}),
      historyKeeper({.appDir = AppDir,
                     .artwork = artwork,
                     .browsing = browsing,
                     .calendar = services.calendar,
                     .catalogue = catalogue,
                     .catalogueView = catalogueView,
                     .fs = services.fs,
                     .saveFailures = saveFailures,
                     .listPage = listPage,
                     .main = main,
                     .settings = settings}),
      info({.appDir = AppDir,
            .artwork = artwork,
            .browsing = browsing,
            .catalogue = catalogue,
            .desktop = services.desktop,
            .fs = services.fs,
            .keys = keys,
            .main = main,
            .menuFamily = menuFamily,
            .pictureLoader = pictureLoader,
            .previewHooks = previewHooks,
            .settings = settings,
            .skinScheme = skinScheme,
            .soundEffects = soundEffects}),
      screenHandOver({.display = services.display,
                      .loop = services.loop,
                      .processRunner = services.processRunner,
                      .quitSignals = services.quitSignals,
                      .settings = settings}),
      launcher({.appDir = AppDir,
                .bookKeeping = bookKeeping,
                .browsing = browsing,
                .catalogue = catalogue,
                .fs = services.fs,
                .highlightHold = highlightHold,
                .heldKeys = services.heldKeys,
                .keys = keys,
                .loop = services.loop,
                .main = main,
                .outsideNames = outsideNames,
                .mpBg = services.mpBg,
                .mpFX = services.mpFX,
                .music = music,
                .previewHooks = previewHooks,
                .saveFailures = saveFailures,
                .screenHandOver = screenHandOver,
                .settings = settings}),
      screensaverStart({.appDir = AppDir,
                        .bookKeeping = bookKeeping,
                        .browsing = browsing,
                        .fs = services.fs,
                        .main = main,
                        .previewHooks = previewHooks,
                        .screenHandOver = screenHandOver}),
      exitSequence({.appDir = AppDir,
                    .bookKeeping = bookKeeping,
                    .desktop = services.desktop,
                    .display = services.display,
                    .fs = services.fs,
                    .keyChords = services.keyChords,
                    .loop = services.loop,
                    .main = main,
                    .mpBg = services.mpBg,
                    .mpFX = services.mpFX,
                    .music = music,
                    .power = services.power,
                    .previewHooks = previewHooks,
                    .saveFailures = saveFailures,
                    .settings = settings,
                    .startup = startup}),
      browserDesign(main), teardown({.browserDesign = browserDesign,
                                     .listPage = listPage,
                                     .main = main,
                                     .previewHooks = previewHooks,
                                     .searchForm = searchForm,
                                     .settings = settings,
                                     .skinLayout = skinLayout}),
      menu({.catalogueView = catalogueView,
            .desktop = services.desktop,
            .joystick = services.joystick,
            .keys = keys,
            .keysForm = keysForm,
            .main = main,
            .menuFamily = menuFamily,
            .menuScreens = menuScreens,
            .previewHooks = previewHooks,
            .settings = settings,
            .skinScheme = skinScheme,
            .soundEffects = soundEffects}),
      fontForm(optionScreen(), numberScreen(), teardown),
      screensaverForm(optionScreen(), numberScreen()),
      skinForm(optionScreen(), {.appDir = AppDir,
                                .bookKeeping = bookKeeping,
                                .displayTeardown = teardown,
                                .fs = services.fs,
                                .saveFailures = saveFailures,
                                .menuFamily = menuFamily,
                                .mpFX = services.mpFX,
                                .settings = settings,
                                .skinScheme = skinScheme,
                                .soundEffects = soundEffects}),
      generateForm(optionScreen(), {.appDir = AppDir,
                                    .catalogueView = catalogueView,
                                    .display = services.display,
                                    .fs = services.fs,
                                    .loop = services.loop,
                                    .main = main,
                                    .menuFamily = menuFamily,
                                    .processRunner = services.processRunner}),
      holidays({.appDir = AppDir,
                .calendar = services.calendar,
                .fs = services.fs,
                .listPage = listPage,
                .loop = services.loop,
                .main = main,
                .mpBg = services.mpBg,
                .mpFX = services.mpFX,
                .music = music.state}),
      startupDriver({.appDir = AppDir,
                     .artwork = artwork,
                     .blanker = blanker,
                     .bookKeeping = bookKeeping,
                     .browserHooks = browserHooks,
                     .browsing = browsing,
                     .catalogueView = catalogueView,
                     .desktop = services.desktop,
                     .fs = services.fs,
                     .holidays = holidays,
                     .keys = keys,
                     .listPage = listPage,
                     .loop = services.loop,
                     .main = main,
                     .mpBg = services.mpBg,
                     .mpFX = services.mpFX,
                     .mpIntro = services.mpIntro,
                     .resizer = resizer,
                     .settings = settings,
                     .skin = skin,
                     .skinLayout = skinLayout,
                     .skinScheme = skinScheme,
                     .startup = startup}) {
    // These run only after every member is constructed. So the lambdas installed by wireHooks,
    // which all capture this, can reach any subsystem.
    resizer.setSourceForm(main);
    wireHooks();
}

// The work the lower subsystems ask of the higher ones.
void FrontEnd::wireHooks() {
    // main.loadViewers calls previewHooks.giveMovie only when it runs, not now. So it uses
    // whatever giveMovie holds at that moment, after previews.provide has been handed the hooks.
    previews.provide(previewHooks);
    main.loadViewers = [this] { callHook(previewHooks.giveMovie); };
    // Each browser hook forwards to a subsystem built later in the list, letting browser input and
    // startup trigger exit, launch, info, menu and favourites without naming those classes. The
    // captured this ties every hook to this FrontEnd's lifetime.
    browserHooks.exitWithSound = [this](ExitSource source) { exitSequence.exitWithSound(source); };
    browserHooks.exitAfterError = [this] { exitSequence.exitAfterError(); };
    browserHooks.idleTick = [this] { screensaverStart.idleTick(); };
    browserHooks.runEmu = [this] { launcher.runEmu(); };
    browserHooks.showInfo = [this] { info.open(); };
    browserHooks.showMenu = [this] { menu.open(); };
    browserHooks.toggleFavourite = [this] { historyKeeper.toggleFavourite(); };
    browserHooks.directoriesRead = [this] { historyKeeper.directoriesRead(); };
    browserHooks.makeFirstList = [this] { generateForm.makeFirstList(); };
    // Menu entries open their forms through these callbacks. This is how menu, itself an argument
    // to optionScreen(), reaches fontForm, generateForm, screensaverForm and skinForm.
    menuScreens.openFontSize = [this] { fontForm.open(); };
    menuScreens.openGenerate = [this] { generateForm.open(); };
    menuScreens.openScreensaver = [this] { screensaverForm.open(); };
    menuScreens.openSkins = [this] { skinForm.open(); };
    // After a game runs, the launcher passes the played row and its run time on to historyKeeper.
    launcher.afterGamePlayed = [this](const GameRecord& row, std::chrono::milliseconds runTime) {
        historyKeeper.gamePlayed(row, runTime);
    };
    // listPage asks by row index whether an entry is a favourite, and info asks historyKeeper for
    // a game's played text.
    listPage.isFavourite = [this](int row) { return historyKeeper.isFavourite(row); };
    info.playedText = [this](const GameRecord& game) { return historyKeeper.playedText(game); };
    // When teardown shows the browser again it re-enables the blanker's timexit timer.
    teardown.showBrowserAgain = [this] { blanker.timexit().setEnabled(true); };
    // Every subsystem holding saveFailures reports a failed save through the launcher's
    // showForAWhile.
    saveFailures.show = [this](const std::string& text) { launcher.showForAWhile(text); };
}

// Builds a fresh set of references on each call, so every option form gets the same collaborators.
// This is called from the initialiser list, where the referenced members must already be built
// before any form uses them.
OptionScreen::Collaborators FrontEnd::optionScreen() {
    return {.desktop = services.desktop,
            .keys = keys,
            .menuFamily = menuFamily,
            .menu = menu,
            .settings = settings,
            .skinScheme = skinScheme};
}

// Like optionScreen, this returns references only. fontForm and screensaverForm each get their own
// copy of the struct.
NumberScreen::Collaborators FrontEnd::numberScreen() {
    return {.appDir = AppDir,
            .bookKeeping = bookKeeping,
            .fs = services.fs,
            .saveFailures = saveFailures,
            .mpFX = services.mpFX,
            .soundEffects = soundEffects};
}

void FrontEnd::start() {
    // With a folder lock present and the lock failing, the loop quits with the error status and
    // nothing else starts. Without a folderLock no lock is tried.
    if (services.folderLock && !lockAppDir(*services.folderLock, AppDir, services.desktop)) {
        services.loop.quit(ui::kErrorExitStatus);
        return;
    }
    // Quit signals are optional. When present they are watched, and the loop polls requested() and
    // runs exitOnRequest once it answers true.
    if (QuitSignals* quitSignals = services.quitSignals) {
        quitSignals->watch();
        // The first lambda copies the pointer and the second captures this, so neither outlives
        // what it names only while FrontEnd lives.
        services.loop.watchForQuitRequest([quitSignals] { return quitSignals->requested(); },
                                          [this] { exitSequence.exitOnRequest(); });
    }
    // The blanker is shown last, after locking and quit watching are set up.
    blanker.show();
}

void FrontEnd::writeState(ui::JsonWriter& writer) const {
    // Keys are written in this fixed order into an object the caller has opened. The current row
    // comes from the list control rather than from browsing.
    writer.key("currentDirectory").number(browsing.currentDirectory);
    writer.key("currentRow").number(main.rowList().listIndex());
    writer.key("lastDirectory").number(browsing.lastDirectory);
    writer.key("launchBusy").boolean(browsing.launchBusy);
    writer.key("idleCountdown").number(bookKeeping.idleCountdown);
    writer.key("idleDelay").number(bookKeeping.idleDelay);
    writer.key("soundMuted").boolean(bookKeeping.soundMuted);
    writer.key("shiftHeld").boolean(browsing.shiftHeld);
    writer.key("infoPage").number(browsing.infoPage);
    writer.key("CurrentSkin").string(bookKeeping.CurrentSkin);
    // The desktop's messages are written through ui::writeMessages between the browsing fields and
    // the players.
    ui::writeMessages(writer, services.desktop);
    // The players go under one nested "players" object, which must be closed before the caller
    // closes its own.
    writer.key("players").beginObject();
    writePlayer(writer, "mpBg", services.mpBg);
    writePlayer(writer, "mpFX", services.mpFX);
    writePlayer(writer, "mpIntro", services.mpIntro);
    writer.endObject();
}

} // namespace arv::frontend
