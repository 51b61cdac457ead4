// The start-up's end of the intro.
#include "frontend/startup/startup_cover.h"

#include "frontend/startup/blanker_form.h"

namespace arv::frontend {

StartupCover::StartupCover(const Collaborators& with)
    : m_blanker(with.blanker), m_loop(with.loop), m_main(with.main), m_timLock(with.timLock),
      m_mpIntro(with.mpIntro) {
    m_timLock.onTick = [this] {
        m_blanker.hide();
        m_main.setEnabled(true);
        m_timLock.setEnabled(false);
    };
}

void StartupCover::waitForIntro() {
    const media::MediaPlayer& mpIntro = m_mpIntro;
    if (mpIntro.fileName().empty()) {
        return;
    }
    const ui::Timer& timresize = m_blanker.timresize();
    // The intro plays and ends on events; the browser stays covered until it has.
    m_loop.waitFor(
        [&] { return mpIntro.playState() == media::PlayState::Stopped && !timresize.enabled(); });
}

void StartupCover::liftAfterIntro() {
    waitForIntro();
    m_blanker.hide();
}

} // namespace arv::frontend
