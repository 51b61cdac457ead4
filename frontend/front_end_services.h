// What the front end is given to run on.
#pragma once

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
#include "platform/ui/window_effects.h"
#include "shared/shell_and_wait.h"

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

} // namespace arv::frontend
