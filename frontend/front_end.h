// The front end's composition root: builds every subsystem with the collaborators it uses
// and wires the work they ask of each other. The subsystems never see it.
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
#include "frontend/history/history_keeper.h"
#include "frontend/info/info_form.h"
#include "frontend/launcher/exit_sequence.h"
#include "frontend/launcher/launcher.h"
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
#include "frontend/menus/menu_screens.h"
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
#include "frontend/previews/previews.h"
#include "frontend/startup/background_form.h"
#include "frontend/startup/blanker_form.h"
#include "frontend/startup/startup_driver.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/key_bindings.h"
#include "frontend/state/save_failures.h"
#include "frontend/state/settings.h"
#include "frontend/state/startup_state.h"
#include "platform/calendar.h"
#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "platform/held_keys.h"
#include "platform/key_chords.h"
#include "platform/media/media_player.h"
#include "platform/media/viewer_factory.h"
#include "platform/power.h"
#include "platform/quit_signals.h"
#include "platform/ui/desktop.h"
#include "platform/ui/display.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/joystick.h"
#include "platform/ui/json_writer.h"
#include "platform/ui/window_effects.h"
#include "shared/shell_and_wait.h"
#include "shared/ui/load_png.h"

namespace arv::frontend {

// The platform services the front end runs on; built with named fields, since three of them
// are media players.
struct FrontEndServices {
    FileSystem& fs;
    ProcessRunner& processRunner;
    ui::Desktop& desktop;
    ui::EventLoop& loop;
    ui::Display& display;
    ui::Joystick& joystick;
    media::MediaPlayer& mpBg;
    media::MediaPlayer& mpFX;
    media::MediaPlayer& mpIntro;
    PowerService& power;
    KeyChordSender& keyChords;
    media::ViewerFactory& viewers;
    const Calendar& calendar;
    // Without it the menus are drawn plainly, never over a tinted copy of the screen.
    ui::WindowEffects* windowEffects = nullptr;
    // Without it a game is never ended by holding the exit key.
    HeldKeys* heldKeys = nullptr;
    // Without it nothing keeps a second front end off the AppDir.
    FolderLock* folderLock = nullptr;
    // Without it the system's end signals end the program at once, unsaved.
    QuitSignals* quitSignals = nullptr;
};

class FrontEnd final {
public:
    FrontEnd(const FrontEndServices& services, std::string appDir);
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // The process start: loads the start-up form, which brings up everything else.
    void start();
    // The front end's part of the scene dump: the browsing state and the three players.
    void writeState(ui::JsonWriter& writer) const;

    // Everything below is public so that tests can drive and inspect the parts; the parts
    // themselves only know their collaborators.
    FrontEndServices services;
    const std::string AppDir;
    OutsideNames outsideNames;
    Settings settings;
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
    MenuScreens menuScreens;

    BlankerForm blanker;
    BackgroundForm background;
    MainForm main;
    clsFormResize resizer;

    ListPage listPage;
    Artwork artwork;
    Skin skin;
    HighlightHold highlightHold;
    std::unique_ptr<media::VideoViewer> screenvideo2;
    std::unique_ptr<media::CabinetViewer> Sw1;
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
    BrowserWindow browserWindow;
    ListMouse listMouse;
    JoystickPoll joystickPoll;
    HistoryKeeper historyKeeper;

    InfoForm info;

    ScreenHandOver screenHandOver;
    Launcher launcher;
    ScreensaverStart screensaverStart;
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
    StartupDriver startupDriver;

private:
    void wireHooks();
    // What the option screens share, and what the two number screens share besides.
    OptionScreen::Collaborators optionScreen();
    NumberScreen::Collaborators numberScreen();
};

} // namespace arv::frontend
