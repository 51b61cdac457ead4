// Form `blanker`: the start-up form. It hides the taskbar, switches the display mode, covers
// the screen in black and plays the intro before the browser takes over.
#include "frontend/startup/blanker_form.h"

#include "common/paths.h"
#include "frontend/presentation/display_mode.h"
#include "frontend/presentation/display_switcher.h"
#include "frontend/presentation/main_form.h"
#include "frontend/startup/background_form.h"
#include "frontend/state/settings.h"
#include "frontend/state/startup_state.h"

namespace arv::frontend {

BlankerForm::BlankerForm(const Collaborators& with)
    : ui::Form(with.desktop, "blanker"), m_timresize(addTimer("timresize", 1, true)),
      m_timjoy(addTimer("timjoy", 15, true)), m_timexit(addTimer("timexit", 2000, false)),
      m_appDir(with.appDir), m_background(with.background), m_bookKeeping(with.bookKeeping),
      m_display(with.display), m_fs(with.fs), m_joystick(with.joystick),
      m_keyChords(with.keyChords), m_loop(with.loop), m_main(with.main), m_mpIntro(with.mpIntro),
      m_settings(with.settings), m_startup(with.startup) {
    setBackColour(0);
    m_mpIntro.showPicturesIn(addControl("mpIntro", ui::ControlKind::Video));
    onLoad = [this] { loadForm(); };
    onActivate = [this] { activateForm(); };
    onKeyDown = [this](int, int) { m_mpIntro.stop(); };
    onClick = [this] { m_mpIntro.stop(); };
    control("mpIntro").onClick = [this] { m_mpIntro.stop(); };
    m_timresize.onTick = [this] { startIntro(); };
    m_timjoy.onTick = [this] { pollJoystick(); };
    m_timexit.onTick = [this] { handOver(); };
    m_mpIntro.onPlayStateChange = [this](media::PlayState oldState, media::PlayState) {
        introStateChanged(oldState);
    };
}

void BlankerForm::loadForm() {
    ui::Display& display = m_display;
    display.hideTaskbar();
    switchDisplayMode();
    // The intro already shows on the turned screen.
    desktop().setRotation(m_settings.rotate);
    coverScreen();
    // The form's width in twips, taken as pixels, puts the pointer far off the right edge.
    display.setPointerPosition(static_cast<int>(width()), 0);
    OpenINI(m_fs, m_appDir, m_settings);
    if (m_settings.atiSwitcher) {
        startTv(m_keyChords);
    }
}

void BlankerForm::switchDisplayMode() {
    StartupState& startup = m_startup;
    if (startup.displayModeSet) {
        return;
    }
    const ui::DisplayMode desktopMode = m_display.desktopMode();
    startup.desktopWidth = desktopMode.width;
    startup.desktopHeight = desktopMode.height;
    Settings& settings = m_settings;
    OpenINI(m_fs, m_appDir, settings);
    if (settings.xres != startup.desktopWidth && settings.xres > 0 && settings.yres > 0) {
        changeDisplayMode(m_display, settings.xres, settings.yres, settings.bitsa, settings.refRa);
    }
    startup.displayModeSet = true;
}

void BlankerForm::activateForm() {
    m_timjoy.setEnabled(false);
    BackgroundForm& background = m_background;
    if (!background.shown()) {
        background.show();
        background.sendToBack();
    }
}

void BlankerForm::startIntro() {
    setFocus();
    m_timresize.setEnabled(false);
    control("mpIntro").move(0, 0, width(), height());
    const Settings& settings = m_settings;
    BookKeeping& bookKeeping = m_bookKeeping;
    FileSystem& fs = m_fs;
    if (!fs.fileExists(settings.ThemesDir + bookKeeping.CurrentSkin + "scheme.cfg")) {
        bookKeeping.CurrentSkin = kDefaultSkin;
    }
    media::MediaPlayer& mpIntro = m_mpIntro;
    mpIntro.setFileName(settings.ThemesDir + bookKeeping.CurrentSkin + "intro.mpeg");
    if (mpIntro.fileName().empty()) {
        m_timexit.setEnabled(true);
        showBrowserBehind();
        return;
    }
    mpIntro.play();
    // While the intro plays, a joystick button cuts it short as a key or a click does.
    m_timjoy.setEnabled(true);
    m_loop.waitFor([&mpIntro] { return mpIntro.playState() == media::PlayState::Stopped; });
}

void BlankerForm::introStateChanged(media::PlayState oldState) {
    ui::Timer& timScr = m_main.timScr();
    if (oldState != media::PlayState::Playing) {
        timScr.setEnabled(false);
        return;
    }
    m_timjoy.setEnabled(false);
    m_timexit.setEnabled(true);
    showBrowserBehind();
    timScr.setEnabled(true);
}

// The browser loads behind the black form, which stays in front until the hand-over.
void BlankerForm::showBrowserBehind() {
    m_main.show();
    show();
}

void BlankerForm::handOver() {
    m_timexit.setEnabled(false);
    // A settings menu the player opened since the intro ended keeps the focus: showing the
    // browser again would take it.
    MainForm& main = m_main;
    const ui::Form* active = desktop().activeForm();
    if (active == nullptr || active == this || active == &main || active == &m_background ||
        !active->shown()) {
        main.show();
        if (!m_background.shown() && !main.shown()) {
            m_background.show();
        }
        main.setFocus();
    }
    hide();
}

void BlankerForm::pollJoystick() {
    const ui::JoystickState state = m_joystick.state();
    if (state.connected && state.buttons != 0) {
        m_mpIntro.stop();
    }
}

} // namespace arv::frontend
