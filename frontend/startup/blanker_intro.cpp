// The blanker's work: the intro before the browser takes over.
#include "frontend/startup/blanker_intro.h"

#include "frontend/presentation/main_form.h"
#include "frontend/startup/background_form.h"
#include "frontend/startup/blanker_form.h"
#include "frontend/startup/startup_display.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

BlankerIntro::BlankerIntro(const Collaborators& with)
    : m_background(with.background), m_blanker(with.blanker), m_bookKeeping(with.bookKeeping),
      m_display(with.display), m_fs(with.fs), m_joystick(with.joystick), m_loop(with.loop),
      m_main(with.main), m_mpIntro(with.mpIntro), m_settings(with.settings),
      m_startupDisplay(with.startupDisplay) {
    BlankerForm& blanker = m_blanker;
    blanker.onLoad = [this] { loadForm(); };
    blanker.onActivate = [this] { activateForm(); };
    blanker.onKeyDown = [this](int, int) { m_mpIntro.stop(); };
    blanker.onClick = [this] { m_mpIntro.stop(); };
    blanker.mpIntro().onClick = [this] { m_mpIntro.stop(); };
    blanker.timresize().onTick = [this] { startIntro(); };
    blanker.timjoy().onTick = [this] { pollJoystick(); };
    blanker.timexit().onTick = [this] { handOver(); };
    m_mpIntro.onPlayStateChange = [this](media::PlayState oldState, media::PlayState) {
        introStateChanged(oldState);
    };
    // The backdrop behind every form brings the browser back when it is clicked or typed at.
    m_background.onClick = [this] { m_main.show(); };
    m_background.onKeyDown = [this](int, int) { m_main.show(); };
}

void BlankerIntro::loadForm() {
    m_startupDisplay.takeOver();
    BlankerForm& blanker = m_blanker;
    // The intro already shows on the turned screen.
    blanker.desktop().setRotation(m_settings.rotate);
    blanker.coverScreen();
    // The form's width in twips, taken as pixels, puts the pointer far off the right edge.
    m_display.setPointerPosition(static_cast<int>(blanker.width()), 0);
    m_startupDisplay.switchToTv();
}

void BlankerIntro::activateForm() {
    m_blanker.timjoy().setEnabled(false);
    BackgroundForm& background = m_background;
    if (!background.shown()) {
        background.show();
        background.sendToBack();
    }
}

void BlankerIntro::startIntro() {
    BlankerForm& blanker = m_blanker;
    blanker.setFocus();
    blanker.timresize().setEnabled(false);
    blanker.mpIntro().move(0, 0, blanker.width(), blanker.height());
    const Settings& settings = m_settings;
    BookKeeping& bookKeeping = m_bookKeeping;
    FileSystem& fs = m_fs;
    if (!fs.fileExists(settings.ThemesDir + bookKeeping.CurrentSkin + "scheme.cfg")) {
        bookKeeping.CurrentSkin = kDefaultSkin;
    }
    media::MediaPlayer& mpIntro = m_mpIntro;
    mpIntro.setFileName(settings.ThemesDir + bookKeeping.CurrentSkin + "intro.mpeg");
    if (mpIntro.fileName().empty()) {
        blanker.timexit().setEnabled(true);
        showBrowserBehind();
        return;
    }
    mpIntro.play();
    // While the intro plays, a joystick button cuts it short as a key or a click does.
    blanker.timjoy().setEnabled(true);
    // The intro's end, a key, a click or timjoy's button all arrive as events.
    m_loop.waitFor([&mpIntro] { return mpIntro.playState() == media::PlayState::Stopped; });
}

void BlankerIntro::introStateChanged(media::PlayState oldState) {
    ui::Timer& timScr = m_main.timScr();
    if (oldState != media::PlayState::Playing) {
        timScr.setEnabled(false);
        return;
    }
    m_blanker.timjoy().setEnabled(false);
    m_blanker.timexit().setEnabled(true);
    showBrowserBehind();
    timScr.setEnabled(true);
}

// The browser loads behind the black form, which stays in front until the hand-over.
void BlankerIntro::showBrowserBehind() {
    m_main.show();
    m_blanker.show();
}

void BlankerIntro::handOver() {
    BlankerForm& blanker = m_blanker;
    blanker.timexit().setEnabled(false);
    // A settings menu the player opened since the intro ended keeps the focus: showing the
    // browser again would take it.
    MainForm& main = m_main;
    const ui::Form* active = blanker.desktop().activeForm();
    if (active == nullptr || active == &blanker || active == &main || active == &m_background ||
        !active->shown()) {
        main.show();
        if (!m_background.shown() && !main.shown()) {
            m_background.show();
        }
        main.setFocus();
    }
    blanker.hide();
}

void BlankerIntro::pollJoystick() {
    const ui::JoystickState state = m_joystick.state();
    if (state.connected && state.buttons != 0) {
        m_mpIntro.stop();
    }
}

} // namespace arv::frontend
