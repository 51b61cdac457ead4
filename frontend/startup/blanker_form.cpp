// Form `blanker`: the start-up form.
#include "frontend/startup/blanker_form.h"

namespace arv::frontend {

BlankerForm::BlankerForm(const Collaborators& with)
    : ui::Form(with.desktop, "blanker"), m_timresize(addTimer("timresize", 1, true)),
      m_timjoy(addTimer("timjoy", 15, true)), m_timexit(addTimer("timexit", 2000, false)),
      m_mpIntro(addControl("mpIntro", ui::ControlKind::Video)) {
    // Black, like the background form behind it.
    setBackColour(0);
    // The intro player draws its pictures into the mpIntro control, which BlankerIntro later
    // stretches over the whole form.
    with.mpIntro.showPicturesIn(m_mpIntro);
}

} // namespace arv::frontend
