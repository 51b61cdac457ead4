// The settings menu, its option screens and the parts they stand on, and nothing above them:
// the browser laid out in a skin of known colours, with hooks that record what the menu asks
// of the parts above it, on the headless desktop and a virtual clock.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frontend/browser/catalogue_view.h"
#include "frontend/browser/joystick_poll.h"
#include "frontend/browser/keys_form.h"
#include "frontend/browser/navigation.h"
#include "frontend/browser/search_form.h"
#include "frontend/media/music.h"
#include "frontend/media/sound_effects.h"
#include "frontend/menus/display_teardown.h"
#include "frontend/menus/font_form.h"
#include "frontend/menus/form_design.h"
#include "frontend/menus/generate_form.h"
#include "frontend/menus/menu_form.h"
#include "frontend/menus/menu_hooks.h"
#include "frontend/menus/screensaver_delay_form.h"
#include "frontend/menus/skin_form.h"
#include "frontend/presentation/menu_family.h"
#include "frontend/presentation/skin.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/headless_window_effects.h"
#include "platform/media/clock_media_player.h"
#include "platform/posix/posix_process_launcher.h"
#include "shared/shell_and_wait.h"
#include "tests/frontend/headless_desktop.h"
#include "tests/frontend/menus/menu_scheme.h"
#include "tests/frontend/presentation_parts.h"
#include "tests/support/counting_media_player.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_skin.h"

namespace arv::test {

// What the menu's parts are handed from outside the front end.
struct MenuServices {
    // Each field is a reference: MenuTest owns the objects and declares m_parts after them, so the
    // parts are destroyed first.
    FileSystem& fs;
    ui::Desktop& desktop;
    ui::EventLoop& loop;
    ui::Display& display;
    ui::Joystick& joystick;
    media::MediaPlayer& mpBg;
    media::MediaPlayer& mpFX;
    ProcessRunner& processRunner;
    ui::WindowEffects& windowEffects;
};

struct MenuParts : PresentationParts {
    // The base is built first, and members then follow in declaration order; every member of this
    // struct that is named in a later member's collaborators is declared above that member.
    MenuParts(const MenuServices& with, std::string appDirectory)
        : PresentationParts(with.fs, with.desktop, with.loop), services(with),
          appDir(std::move(appDirectory)) {
        // The hooks are set in the body, after every member is built, because they name fontForm
        // and the other screens.
        recordHooks();
    }
    // Copying is not allowed, because members hold references into this object and the hooks
    // capture `this`.
    MenuParts(const MenuParts&) = delete;
    MenuParts& operator=(const MenuParts&) = delete;

    // Reads arvello.ini and the skin as the start-up does, lays the browser out for the
    // settings' screen and gives it the focus.
    void start() {
        // Settings are read first, because the rotation and both layout sizes below are taken from
        // them.
        frontend::OpenINI(services.fs, appDir, settings);
        // openCfg fills the bookkeeping and is given both players, and the three key readers after
        // it all fill the same `keys`.
        frontend::openCfg(services.fs, appDir, bookKeeping, services.mpFX, services.mpBg);
        frontend::getKeys(services.fs, appDir, keys);
        frontend::GetJoyKeys(services.fs, appDir, keys);
        frontend::GetStickKeys(services.fs, appDir, keys);
        services.desktop.setRotation(settings.rotate);
        skin.setRes();
        skin.setScheme();
        // Layout sizes come in pixels and are stored in twips.
        main.setHeight(frontend::layoutHeightPixels(settings) * ui::kTwipsPerPixel);
        main.setWidth(frontend::layoutWidthPixels(settings) * ui::kTwipsPerPixel);
        main.show();
        main.setFocus();
    }

    // This is a copy of the references; the objects themselves still belong to the fixture.
    const MenuServices services;
    const std::string appDir;
    frontend::MenuHooks menuHooks;
    // Each hook the parts asked, by the name of its field, in order.
    std::vector<std::string> asked;

    // The skin is what start() uses to set the resolution and the colour scheme.
    frontend::Skin skin{{.bookKeeping = bookKeeping,
                         .fs = services.fs,
                         .listPage = listPage,
                         .main = main,
                         .mpFX = services.mpFX,
                         .outsideNames = outsideNames,
                         .pictureLoader = pictureLoader,
                         .settings = settings,
                         .skinLayout = skinLayout,
                         .skinScheme = skinScheme}};
    frontend::MenuFamily menuFamily{{.desktop = services.desktop,
                                     .main = main,
                                     .settings = settings,
                                     .skinScheme = skinScheme,
                                     .windowEffects = &services.windowEffects}};
    frontend::Music music{{.bookKeeping = bookKeeping,
                           .fs = services.fs,
                           .timplayBg = main.timplayBg(),
                           .mpBg = services.mpBg,
                           .mpFX = services.mpFX,
                           .settings = settings}};
    frontend::SoundEffects soundEffects{
        {.bookKeeping = bookKeeping, .mpFX = services.mpFX, .music = music}};
    frontend::CatalogueView catalogueView{{.appDir = appDir,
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
                                           .skinLayout = skinLayout}};
    frontend::Navigation navigation{{.browserHooks = browserHooks,
                                     .browsing = browsing,
                                     .catalogueView = catalogueView,
                                     .listPage = listPage,
                                     .loop = services.loop,
                                     .main = main,
                                     .music = music,
                                     .soundEffects = soundEffects}};
    frontend::KeysForm keysForm{{.appDir = appDir,
                                 .desktop = services.desktop,
                                 .fs = services.fs,
                                 .saveFailures = saveFailures,
                                 .keys = keys,
                                 .main = main,
                                 .settings = settings,
                                 .skinScheme = skinScheme}};
    frontend::SearchForm searchForm{{.desktop = services.desktop,
                                     .keys = keys,
                                     .main = main,
                                     .navigation = navigation,
                                     .previewHooks = previewHooks,
                                     .skinScheme = skinScheme}};

    // The browser form as designed, before it is loaded.
    frontend::FormDesign browserDesign{main};
    // Teardown is given the browser design and the search form, and the font and skin screens are
    // handed the teardown in turn.
    frontend::DisplayTeardown teardown{{.browserDesign = browserDesign,
                                        .listPage = listPage,
                                        .menuHooks = menuHooks,
                                        .main = main,
                                        .previewHooks = previewHooks,
                                        .searchForm = searchForm,
                                        .settings = settings,
                                        .skinLayout = skinLayout}};
    // The menu is declared before the option screens, because optionScreen() hands each of them a
    // reference to it.
    frontend::MenuForm menu{{.catalogueView = catalogueView,
                             .desktop = services.desktop,
                             .joystick = services.joystick,
                             .keys = keys,
                             .keysForm = keysForm,
                             .main = main,
                             .menuFamily = menuFamily,
                             .menuHooks = menuHooks,
                             .previewHooks = previewHooks,
                             .settings = settings,
                             .skinScheme = skinScheme,
                             .soundEffects = soundEffects}};
    // The font size and screensaver delay screens are number screens and get both collaborator
    // sets; the skins and gamelist screens get the option set plus their own.
    frontend::FontForm fontForm{optionScreen(), numberScreen(), teardown};
    frontend::ScreensaverDelayForm screensaverForm{optionScreen(), numberScreen()};
    frontend::SkinForm skinForm{optionScreen(),
                                {.appDir = appDir,
                                 .bookKeeping = bookKeeping,
                                 .displayTeardown = teardown,
                                 .fs = services.fs,
                                 .saveFailures = saveFailures,
                                 .menuFamily = menuFamily,
                                 .mpFX = services.mpFX,
                                 .settings = settings,
                                 .skinScheme = skinScheme,
                                 .soundEffects = soundEffects}};
    // generateForm is the only part handed the display and the process runner.
    frontend::GenerateForm generateForm{optionScreen(),
                                        {.appDir = appDir,
                                         .catalogueView = catalogueView,
                                         .display = services.display,
                                         .fs = services.fs,
                                         .loop = services.loop,
                                         .main = main,
                                         .menuFamily = menuFamily,
                                         .processRunner = services.processRunner}};

private:
    // Each call returns a new set of references, all to members declared above fontForm.
    frontend::OptionScreen::Collaborators optionScreen() {
        return {.desktop = services.desktop,
                .keys = keys,
                .menuFamily = menuFamily,
                .menu = menu,
                .settings = settings,
                .skinScheme = skinScheme};
    }
    // These are the number screens' file access, bookkeeping and effect sounds, taken from the
    // same members.
    frontend::NumberScreen::Collaborators numberScreen() {
        return {.appDir = appDir,
                .bookKeeping = bookKeeping,
                .fs = services.fs,
                .saveFailures = saveFailures,
                .mpFX = services.mpFX,
                .soundEffects = soundEffects};
    }
    // Every hook the menu's parts may ask is recorded; the option screens open as the front
    // end opens them, and nothing stands above the browser to show it again.
    void recordHooks() {
        // Each opening hook records its field's name first and then opens the screen, so the entry
        // is in `asked` before anything the screen does.
        menuHooks.openFontSize = [this] { opened("openFontSize", fontForm); };
        menuHooks.openGenerate = [this] { opened("openGenerate", generateForm); };
        menuHooks.openScreensaver = [this] { opened("openScreensaver", screensaverForm); };
        menuHooks.openSkins = [this] { opened("openSkins", skinForm); };
        menuHooks.showBrowserAgain = [this] { asked.emplace_back("showBrowserAgain"); };
        // The browser hooks are recorded the same way and do nothing else.
        browserHooks.directoriesRead = [this] { asked.emplace_back("directoriesRead"); };
        browserHooks.makeFirstList = [this] { asked.emplace_back("makeFirstList"); };
        browserHooks.exitAfterError = [this] { asked.emplace_back("exitAfterError"); };
    }
    void opened(const char* hook, frontend::OptionScreen& screen) {
        asked.emplace_back(hook);
        // Opening a screen is what unloads the menu, as the menu test expects once the screen is
        // active.
        screen.open();
    }
};

// The fixture owns the services that MenuServices refers to, and the parts built on them.
class MenuTest : public TempFolderTest, protected HeadlessDesktop {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        // The screen size is set before any parts are built, and countSounds hooks mpFX once for
        // the whole test.
        desktop.setScreenSize(1024, 768);
        countSounds();
    }

    // Fresh parts on this arvello.ini, in a skin with the colours of menu_scheme.h and the
    // pulse flag given, its list area 11 rows high, the browser shown.
    MenuParts& startMenus(const std::string& settings = "", bool pulse = false,
                          ui::Colour back = kBack) {
        // The settings, scheme and skin files are rewritten before each build, so every call
        // starts from the arguments given.
        writeFile("arvello.ini", settings);
        writeFile("themes/Arvello/scheme.cfg", schemeText(back, pulse));
        writeFile("themes/Arvello/skin.ini", TestSkin{}.text());
        // Effects a millisecond long, so the move and command sounds can be counted.
        writeFile("themes/Arvello/pop.mp3", "p");
        writeFile("themes/Arvello/com.mp3", "c");
        // The old parts are destroyed before the new ones are built, so two sets never exist
        // together on the shared desktop, loop and players.
        m_parts.reset();
        m_parts = std::make_unique<MenuParts>(services, root());
        m_parts->start();
        // The virtual clock runs for 100 ms after start() before the parts are handed back.
        runFor(100);
        return *m_parts;
    }

    // Opens the menu as the front end answers the browser's configuration key.
    void openMenu() { m_parts->menu.open(); }
    // Opens the menu and moves down to `item` (1..7).
    void openMenuAt(int item) {
        // Item 1 is selected on opening, so reaching `item` takes item - 1 taps of Down.
        openMenu();
        for (int step = 1; step < item; ++step) {
            tap(kDown);
        }
    }
    void tap(int keyCode) {
        desktop.keyDown(keyCode, 0);
        desktop.keyUp(keyCode, 0);
    }
    PosixProcessLauncher launcher;
    // The process runner uses the fixture's file system and launcher.
    ProcessRunner processRunner{fs, launcher, ""};
    headless::HeadlessDisplay display;
    headless::HeadlessJoystick joystick;
    // The window effects record their calls, which the menu-style test reads back.
    headless::HeadlessWindowEffects effects{desktop};
    media::ClockMediaPlayer mpBg{loop, probe,
                                 [this](const std::string& p) { return fs.resolve(p); }};
    media::ClockMediaPlayer clockFX{loop, probe,
                                    [this](const std::string& p) { return fs.resolve(p); }};
    // Effect sounds go to a counting player built on clockFX, and its onPlay callback does the
    // counting.
    CountingMediaPlayer mpFX{clockFX};
    // This is declared after every object it refers to, so all of them exist when it is built.
    const MenuServices services{.fs = fs,
                                .desktop = desktop,
                                .loop = loop,
                                .display = display,
                                .joystick = joystick,
                                .mpBg = mpBg,
                                .mpFX = mpFX,
                                .processRunner = processRunner,
                                .windowEffects = effects};

    // These count plays of the move and command sounds over the whole test, across every
    // startMenus call, so tests compare differences.
    int moveSounds = 0;
    int commandSounds = 0;

private:
    void countSounds() {
        // Files are told apart by their ending: pop.mp3 is the move sound and com.mp3 is the
        // command sound, and any other play counts as neither.
        mpFX.onPlay = [this](const std::string& file) {
            if (file.ends_with("pop.mp3")) {
                ++moveSounds;
            } else if (file.ends_with("com.mp3")) {
                ++commandSounds;
            }
        };
    }

    // m_parts is declared last, so it is destroyed before the services it refers to.
    std::unique_ptr<MenuParts> m_parts;
};

} // namespace arv::test
