// Scales every control of a form by the ratio of the form's size to the size recorded before,
// so a layout drawn on the design canvas fills any screen.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/form.h"

namespace arv {

// A control's tag limits what is scaled: "@" followed by any of the letters T, H, L, W (top,
// height, left, width; any case); an empty tag or one not starting with "@" scales all four.
class clsFormResize final {
public:
    ui::Form* SourceForm() const { return m_form; }
    void setSourceForm(ui::Form& form) { m_form = &form; }

    // Records the form's size and every control's geometry, in whole twips.
    void ReInitialize();
    // Scales every recorded control from its record to the form's current size; the first
    // call before any record records instead. Called from the form's resize event.
    void ScaleControls();

private:
    struct ControlRecord {
        ui::Control* control = nullptr;
        std::int32_t left = 0;
        std::int32_t top = 0;
        std::int32_t width = 0;
        std::int32_t height = 0;
    };

    static void scaleControl(const ControlRecord& record, double fx, double fy);

    ui::Form* m_form = nullptr;
    std::int32_t m_recordedWidth = 0;
    std::int32_t m_recordedHeight = 0;
    std::vector<ControlRecord> m_records;
    bool m_nothingRecorded = true;
};

} // namespace arv
