// The form `Saver`: black and covering the screen, the picture `PreviewI` fitted into its
// box `xPreviewI`, which always has the form's size, and the rotation timer `timRotate`.
#pragma once

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace arv::screensaver {

class SaverForm final : public ui::Form {
public:
    explicit SaverForm(ui::Desktop& desktop);

    ui::Control& PreviewI() const { return m_PreviewI; }
    ui::Control& xPreviewI() const { return m_xPreviewI; }
    ui::Timer& timRotate() const { return m_timRotate; }

private:
    ui::Control& m_PreviewI;
    ui::Control& m_xPreviewI;
    ui::Timer& m_timRotate;
};

} // namespace arv::screensaver
