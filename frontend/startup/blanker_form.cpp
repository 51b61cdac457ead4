// Form `blanker`: the start-up form.
#include "frontend/startup/blanker_form.h"

namespace arv::frontend {

BlankerForm::BlankerForm(const Collaborators& with)
    : ui::Form(with.desktop, "blanker"), m_timresize(addTimer("timresize", 1, true)),
      m_timjoy(addTimer("timjoy", 15, true)), m_timexit(addTimer("timexit", 2000, false)) {
    setBackColour(0);
    with.mpIntro.showPicturesIn(addControl("mpIntro", ui::ControlKind::Video));
}

} // namespace arv::frontend
