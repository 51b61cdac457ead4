// Form `blanker`: the start-up form. It hides the taskbar, switches the display mode, covers
// the screen in black and plays the intro before the browser takes over.
#include "frontend/startup/blanker_form.h"

#include "common/paths.h"
#include "frontend/launcher/shutdown.h"
#include "frontend/presentation/display_mode.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

// Nothing in the program turns the intro's joystick watch on; the flag documents the choice.
constexpr bool kJoystickEnabled = false;

} // namespace

BlankerForm::BlankerForm(FrontEnd& frontEnd)
    : ui::Form(frontEnd.services.desktop, "blanker"), m_frontEnd(frontEnd),
      m_timresize(addTimer("timresize", 1, true)), m_timjoy(addTimer("timjoy", 15, true)),
      m_timexit(addTimer("timexit", 2000, false)) {
    setBackColour(0);
    addControl("mpIntro", ui::ControlKind::Video);
    onLoad = [this] { loadForm(); };
    onActivate = [this] { activateForm(); };
    onKeyDown = [this](int, int) { m_frontEnd.services.mpIntro.stop(); };
    onClick = [this] { m_frontEnd.services.mpIntro.stop(); };
    control("mpIntro").onClick = [this] { m_frontEnd.services.mpIntro.stop(); };
    m_timresize.onTick = [this] { startIntro(); };
    m_timjoy.onTick = [this] { pollJoystick(); };
    m_timexit.onTick = [this] { handOver(); };
    m_frontEnd.services.mpIntro.onPlayStateChange =
        [this](media::PlayState oldState, media::PlayState) { introStateChanged(oldState); };
}

void BlankerForm::loadForm() {
    ui::Display& display = m_frontEnd.services.display;
    display.hideTaskbar();
    switchDisplayMode();
    const ui::Desktop& desktop = m_frontEnd.services.desktop;
    move(0, 0, desktop.screenWidthPixels() * ui::kTwipsPerPixel,
         desktop.screenHeightPixels() * ui::kTwipsPerPixel);
    // The form's width in twips, taken as pixels, puts the pointer far off the right edge.
    display.setPointerPosition(static_cast<int>(width()), 0);
    OpenINI(m_frontEnd.services.fs, m_frontEnd.AppDir, m_frontEnd.settings);
    if (m_frontEnd.settings.atiSwitcher) {
        startTv(m_frontEnd.services.keyChords);
    }
}

void BlankerForm::switchDisplayMode() {
    StartupState& startup = m_frontEnd.startup;
    if (startup.displayModeSet) {
        return;
    }
    const ui::DisplayMode desktopMode = m_frontEnd.services.display.desktopMode();
    startup.desktopWidth = desktopMode.width;
    startup.desktopHeight = desktopMode.height;
    Settings& settings = m_frontEnd.settings;
    OpenINI(m_frontEnd.services.fs, m_frontEnd.AppDir, settings);
    if (settings.xres != startup.desktopWidth && settings.xres > 0 && settings.yres > 0) {
        changeDisplayMode(m_frontEnd.services.display, settings.xres, settings.yres, settings.bitsa,
                          settings.refRa);
    }
    startup.displayModeSet = true;
}

void BlankerForm::activateForm() {
    if (!kJoystickEnabled) {
        m_timjoy.setEnabled(false);
    }
    BackgroundForm& background = m_frontEnd.background;
    if (!background.shown()) {
        background.show();
        background.sendToBack();
    }
}

void BlankerForm::startIntro() {
    setFocus();
    m_timresize.setEnabled(false);
    control("mpIntro").move(0, 0, width(), height());
    const Settings& settings = m_frontEnd.settings;
    BookKeeping& bookKeeping = m_frontEnd.bookKeeping;
    FileSystem& fs = m_frontEnd.services.fs;
    if (!fs.fileExists(settings.ThemesDir + bookKeeping.CurrentSkin + "scheme.cfg")) {
        bookKeeping.CurrentSkin = kDefaultSkin;
    }
    media::MediaPlayer& mpIntro = m_frontEnd.services.mpIntro;
    mpIntro.setFileName(settings.ThemesDir + bookKeeping.CurrentSkin + "intro.mpeg");
    if (mpIntro.fileName().empty()) {
        m_timexit.setEnabled(true);
        showBrowserBehind();
        return;
    }
    mpIntro.play();
    m_frontEnd.services.loop.waitFor(
        [&mpIntro] { return mpIntro.playState() == media::PlayState::Stopped; });
}

void BlankerForm::introStateChanged(media::PlayState oldState) {
    ui::Timer& timScr = m_frontEnd.main.timer("timScr");
    if (oldState != media::PlayState::Playing) {
        timScr.setEnabled(false);
        return;
    }
    m_timexit.setEnabled(true);
    showBrowserBehind();
    timScr.setEnabled(true);
}

// The browser loads behind the black form, which stays in front until the hand-over.
void BlankerForm::showBrowserBehind() {
    m_frontEnd.main.show();
    show();
}

void BlankerForm::handOver() {
    MainForm& main = m_frontEnd.main;
    main.show();
    if (!m_frontEnd.background.shown() && !main.shown()) {
        m_frontEnd.background.show();
    }
    m_timexit.setEnabled(false);
    main.setFocus();
    hide();
}

void BlankerForm::pollJoystick() {
    const ui::JoystickState state = m_frontEnd.services.joystick.state();
    if (state.connected && state.buttons != 0) {
        m_frontEnd.services.mpIntro.stop();
    }
}

} // namespace arv::frontend
