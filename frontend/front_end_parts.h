// The front end's parts, each built after the collaborators it is given, and the work the
// lower ones ask of the higher ones wired once all are built.
#pragma once

#include <memory>
#include <string>

#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/browser_input.h"
#include "frontend/browser/browser_window.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/browser/joystick_poll.h"
#include "frontend/browser/keys_form.h"
#include "frontend/browser/list_mouse.h"
#include "frontend/browser/navigation.h"
#include "frontend/browser/repeat_timers.h"
#include "frontend/browser/search_form.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/front_end_services.h"
#include "frontend/history/history_keeper.h"
#include "frontend/info/info_form.h"
#include "frontend/launcher/after_launch.h"
#include "frontend/launcher/exit_sequence.h"
#include "frontend/launcher/exit_sound.h"
#include "frontend/launcher/game_run.h"
#include "frontend/launcher/launch_preparation.h"
#include "frontend/launcher/launch_status.h"
#include "frontend/launcher/launcher.h"
#include "frontend/launcher/machine_restore.h"
#include "frontend/launcher/screen_hand_over.h"
#include "frontend/launcher/screensaver_start.h"
#include "frontend/media/holidays.h"
#include "frontend/media/music.h"
#include "frontend/media/sound_effects.h"
#include "frontend/media/sound_keys.h"
#include "frontend/menus/display_teardown.h"
#include "frontend/menus/font_form.h"
#include "frontend/menus/form_design.h"
#include "frontend/menus/generate_form.h"
#include "frontend/menus/menu_form.h"
#include "frontend/menus/menu_hooks.h"
#include "frontend/menus/screensaver_delay_form.h"
#include "frontend/menus/skin_form.h"
#include "frontend/presentation/artwork.h"
#include "frontend/presentation/form_resize.h"
#include "frontend/presentation/highlight_hold.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/menu_family.h"
#include "frontend/presentation/outside_names.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/presentation/skin.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/previews/preview_subject.h"
#include "frontend/previews/previews.h"
#include "frontend/startup/background_form.h"
#include "frontend/startup/blanker_form.h"
#include "frontend/startup/blanker_intro.h"
#include "frontend/startup/first_list.h"
#include "frontend/startup/startup_cover.h"
#include "frontend/startup/startup_display.h"
#include "frontend/startup/startup_driver.h"
#include "frontend/startup/startup_layout.h"
#include "frontend/startup/startup_notices.h"
#include "frontend/startup/startup_restore.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/key_bindings.h"
#include "frontend/state/save_failures.h"
#include "frontend/state/settings.h"
#include "frontend/state/startup_state.h"
#include "shared/ui/load_png.h"

namespace arv::frontend {

// Members are constructed in the order they are declared here and destroyed in reverse. A part
// that is given another part as a collaborator must therefore be declared below it. Moving a field
// above one it is built with would hand it an object that does not exist yet.
struct FrontEndParts {
    // The services are copied into the services field and appDir is moved into AppDir, so parts
    // can keep references to these members rather than to the caller's objects.
    FrontEndParts(const FrontEndServices& services, std::string appDir);
    // Copying is deleted because parts keep references into their fellow members; HistoryKeeper,
    // for example, holds a reference to an appDir string. The parts of a copy would still point at
    // the original's members.
    FrontEndParts(const FrontEndParts&) = delete;
    FrontEndParts& operator=(const FrontEndParts&) = delete;

    // Declared first so that every later part can be given it. Its fields are references and
    // optional pointers, so this copy reaches the same platform objects as the caller's.
    FrontEndServices services;
    const std::string AppDir;
    OutsideNames outsideNames;
    Settings settings;
    // Declared just above SaveFailures, so the hooks already exist when the parts that take them
    // are built.
    SaveFailureHooks saveFailureHooks;
    SaveFailures saveFailures;
    BookKeeping bookKeeping;
    KeyBindings keys;
    StartupState startup;
    BrowsingState browsing;
    Catalogue catalogue;
    PictureLoader pictureLoader;
    SkinLayout skinLayout;
    SkinScheme skinScheme;
    PreviewHandOver previewHandOver;
    PreviewHooks previewHooks;
    BrowserHooks browserHooks;
    // These hook objects sit above the forms and parts below them. Lower parts can be built
    // holding them, and they are filled in only once everything is built.
    MenuHooks menuHooks;
    ListPageHooks listPageHooks;
    LaunchHooks launchHooks;
    InfoHooks infoHooks;

    // The forms in the order the desktop lists them.
    BlankerForm blanker;
    BackgroundForm background;
    MainForm main;
    clsFormResize resizer;

    Artwork artwork;
    // Artwork comes before ListPage here, so it is already constructed if the list page is built
    // with it.
    ListPage listPage;
    Skin skin;
    HighlightHold highlightHold;
    std::unique_ptr<media::VideoViewer> screenvideo2;
    std::unique_ptr<media::CabinetViewer> Sw1;
    // Sits just above Previews, so it is built first.
    PreviewSubject previewSubject;
    Previews previews;
    MenuFamily menuFamily;

    Music music;
    SoundEffects soundEffects;
    SoundKeys soundKeys;

    CatalogueView catalogueView;
    Navigation navigation;
    RepeatTimers repeatTimers;
    KeysForm keysForm;
    SearchForm searchForm;
    BrowserInput browserInput;
    // ListMouse precedes BrowserWindow, so the window can be built with it.
    ListMouse listMouse;
    BrowserWindow browserWindow;
    JoystickPoll joystickPoll;
    HistoryKeeper historyKeeper;

    // InfoPages is declared above InfoForm for the same construction-order reason.
    InfoPages infoPages;
    InfoForm info;

    ScreenHandOver screenHandOver;
    // The launch steps from LaunchStatus to AfterLaunch come before Launcher, and ExitSound and
    // MachineRestore come before ExitSequence. Each is therefore built before the part declared
    // after it.
    LaunchStatus launchStatus;
    LaunchPreparation launchPreparation;
    GameRun gameRun;
    AfterLaunch afterLaunch;
    Launcher launcher;
    ScreensaverStart screensaverStart;
    ExitSound exitSound;
    MachineRestore machineRestore;
    ExitSequence exitSequence;

    // The browser form as designed, before it is loaded: what `KillDisplay` gives it back.
    FormDesign browserDesign;
    DisplayTeardown teardown;
    MenuForm menu;
    FontForm fontForm;
    ScreensaverDelayForm screensaverForm;
    SkinForm skinForm;
    GenerateForm generateForm;
    Holidays holidays;

    // The start-up steps down to StartupNotices are declared before StartupDriver, so they exist
    // when the driver is constructed and outlive it on destruction.
    StartupDisplay startupDisplay;
    BlankerIntro blankerIntro;
    StartupRestore startupRestore;
    StartupLayout startupLayout;
    FirstList firstList;
    StartupCover startupCover;
    StartupNotices startupNotices;
    StartupDriver startupDriver;

private:
    // These run only after every member above exists, because the work a lower part asks of a
    // higher one can name any member.
    void wireSelection();
    void wireHooks();
    // What the option screens share, and what the two number screens share besides.
    OptionScreen::Collaborators optionScreen();
    NumberScreen::Collaborators numberScreen();
};

} // namespace arv::frontend
