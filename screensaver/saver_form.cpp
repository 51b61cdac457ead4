// The form `Saver`: black and covering the screen, the picture `PreviewI` fitted into its
// box `xPreviewI`, which always has the form's size, and the rotation timer `timRotate`.
#include "screensaver/saver_form.h"

namespace arv::screensaver {

namespace {

constexpr ui::Colour kBlack = 0;

} // namespace

SaverForm::SaverForm(ui::Desktop& desktop)
    : ui::Form(desktop, "Saver"), m_PreviewI(addControl("PreviewI", ui::ControlKind::Image)),
      m_xPreviewI(addControl("xPreviewI", ui::ControlKind::Shape)),
      m_timRotate(addTimer("timRotate", 0, false)) {
    setBackColour(kBlack);
    m_xPreviewI.setVisible(false);
    m_PreviewI.setVisible(false);
    onResize = [this] { m_xPreviewI.move(0, 0, width(), height()); };
}

} // namespace arv::screensaver
