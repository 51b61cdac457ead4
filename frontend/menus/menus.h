// The settings menu and its four option screens, owned together, with the browser's design
// that the rebuild after a font or skin choice starts from.
#pragma once

#include <string>

#include "frontend/menus/display_teardown.h"
#include "frontend/menus/font_form.h"
#include "frontend/menus/form_design.h"
#include "frontend/menus/generate_form.h"
#include "frontend/menus/menu_form.h"
#include "frontend/menus/screensaver_delay_form.h"
#include "frontend/menus/skin_form.h"
#include "platform/file_system.h"
#include "platform/media/media_player.h"
#include "platform/ui/desktop.h"
#include "platform/ui/display.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/joystick.h"
#include "shared/shell_and_wait.h"

namespace arv::frontend {

class SaveFailures;

class Menus final {
public:
    struct Collaborators {
        const std::string& appDir;
        BookKeeping& bookKeeping;
        CatalogueView& catalogueView;
        ui::Desktop& desktop;
        ui::Display& display;
        FileSystem& fs;
        SaveFailures& saveFailures;
        ui::Joystick& joystick;
        KeyBindings& keys;
        KeysForm& keysForm;
        ListPage& listPage;
        ui::EventLoop& loop;
        MainForm& main;
        MenuFamily& menuFamily;
        media::MediaPlayer& mpFX;
        PreviewHooks& previewHooks;
        ProcessRunner& processRunner;
        SearchForm& searchForm;
        Settings& settings;
        SkinLayout& skinLayout;
        SkinScheme& skinScheme;
        SoundEffects& soundEffects;
    };

    // The browser form is taken as designed, before it is loaded.
    explicit Menus(const Collaborators& with);
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;

    // What `KillDisplay` gives the browser back before it is loaded again.
    FormDesign browserDesign;
    DisplayTeardown teardown;
    MenuForm menu;
    FontForm fontForm;
    ScreensaverDelayForm screensaverForm;
    SkinForm skinForm;
    GenerateForm generateForm;

private:
    OptionScreen::Collaborators optionScreen(const Collaborators& with);
    static NumberScreen::Collaborators numberScreen(const Collaborators& with);
};

} // namespace arv::frontend
