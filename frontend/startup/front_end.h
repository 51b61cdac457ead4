// The front end's global state: the services it runs on, the settings, the forms and the
// values every subsystem shares. One object per run, owned by main().
#pragma once

#include <string>

#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/joystick_poll.h"
#include "frontend/browser/key_bindings.h"
#include "frontend/browser/keys_form.h"
#include "frontend/browser/list_mouse.h"
#include "frontend/browser/list_page.h"
#include "frontend/browser/navigation.h"
#include "frontend/browser/search_form.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/info/info_form.h"
#include "frontend/media/music_state.h"
#include "frontend/menus/menus.h"
#include "frontend/presentation/artwork.h"
#include "frontend/presentation/form_resize.h"
#include "frontend/presentation/skin.h"
#include "frontend/startup/background_form.h"
#include "frontend/startup/blanker_form.h"
#include "frontend/startup/main_form.h"
#include "frontend/startup/settings.h"
#include "platform/file_system.h"
#include "platform/key_chords.h"
#include "platform/media/media_player.h"
#include "platform/power.h"
#include "platform/ui/desktop.h"
#include "platform/ui/display.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/joystick.h"
#include "platform/ui/window_effects.h"
#include "shared/shell_and_wait.h"
#include "shared/ui/load_png.h"

namespace arv::frontend {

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
    // Without it the menus are drawn plainly, never over a tinted copy of the screen.
    ui::WindowEffects* windowEffects = nullptr;
};

// What the start-up leaves behind for the exit: the desktop's size before any mode change.
struct StartupState {
    double desktopWidth = 0;
    double desktopHeight = 0;
    bool displayModeSet = false;
    bool rescaleOnResize = false;
};

class FrontEnd final {
public:
    FrontEnd(const FrontEndServices& services, std::string appDir);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // The process start: loads the start-up form, which brings up everything else.
    void start();

    FrontEndServices services;
    const std::string AppDir;
    Settings settings;
    BookKeeping bookKeeping;
    KeyBindings keys;
    StartupState startup;
    PictureLoader pictureLoader;
    SkinLayout skinLayout;
    SkinScheme skinScheme;
    ListPage listPage;
    Navigation navigation;
    JoystickPoll joystickPoll;
    ListMouse listMouse;
    BrowserHooks browserHooks;
    PreviewHandOver previewHandOver;
    Catalogue catalogue;
    MusicState music;

    int currentDirectory = 0;
    int lastDirectory = -1;
    bool launchBusy = false;
    // The joystick button that ends a game, as the emulator's -butx mask; kept between
    // launches when no button is bound to "Exit".
    int exitButtonMask = 0;
    bool shiftHeld = false;
    int infoPage = 0;

    BlankerForm blanker;
    BackgroundForm background;
    MainForm main;
    KeysForm keysForm;
    SearchForm searchForm;
    InfoForm info;
    Menus menus;
    clsFormResize resizer;
};

} // namespace arv::frontend
