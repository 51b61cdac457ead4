// Form scaling: records the layout once and scales every control from that record on each
// resize, so repeated resizes never accumulate rounding.
#include "frontend/presentation/form_resize.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_set>

#include "common/text_compare.h"

namespace arv {

namespace {

constexpr double kTextHeightMargin = 1.2;

struct ScaledMeasures {
    bool top = true;
    bool height = true;
    bool left = true;
    bool width = true;
};

ScaledMeasures scaledMeasuresOf(std::string_view tag) {
    if (tag.empty() || tag.front() != '@') {
        return {};
    }
    const std::string letters = toLowerAscii(tag);
    const auto has = [&letters](char letter) { return letters.find(letter) != std::string::npos; };
    return {has('t'), has('h'), has('l'), has('w')};
}

// Halves go to the even neighbour; a value that does not fit is left 0, like a measure that
// cannot be read.
std::int32_t wholeTwips(ui::Twips value) {
    const double rounded = std::nearbyint(value);
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(rounded);
}

bool hasText(ui::ControlKind kind) {
    switch (kind) {
    case ui::ControlKind::Label:
    case ui::ControlKind::TextBox:
    case ui::ControlKind::Button:
    case ui::ControlKind::CheckBox:
        return true;
    default:
        return false;
    }
}

} // namespace

void clsFormResize::ReInitialize() {
    if (!m_form) {
        return;
    }
    m_recordedWidth = wholeTwips(m_form->width());
    m_recordedHeight = wholeTwips(m_form->height());
    m_records.clear();
    for (const auto& control : m_form->controls()) {
        m_records.push_back({control.get(), wholeTwips(control->left()), wholeTwips(control->top()),
                             wholeTwips(control->width()), wholeTwips(control->height())});
    }
    m_nothingRecorded = false;
}

void clsFormResize::ScaleControls() {
    if (m_nothingRecorded) {
        ReInitialize();
        return;
    }
    if (!m_form || m_form->minimised() || m_recordedWidth == 0 || m_recordedHeight == 0) {
        return;
    }
    const double fx = m_form->width() / m_recordedWidth;
    const double fy = m_form->height() / m_recordedHeight;
    // Controls removed since the record are passed over rather than touched.
    std::unordered_set<const ui::Control*> present;
    for (const auto& control : m_form->controls()) {
        present.insert(control.get());
    }
    for (const ControlRecord& record : m_records) {
        if (present.contains(record.control)) {
            scaleControl(record, fx, fy);
        }
    }
}

void clsFormResize::scaleControl(const ControlRecord& record, double fx, double fy) {
    ui::Control& control = *record.control;
    const ScaledMeasures scaled = scaledMeasuresOf(control.tag());
    if (scaled.top) {
        control.setTop(record.top * fy);
    }
    if (scaled.height) {
        control.setHeight(record.height * fy);
    }
    if (scaled.left) {
        control.setLeft(record.left * fx);
    }
    if (scaled.width) {
        control.setWidth(record.width * fx);
    }
    // Forms carry no font of their own here, so the text is measured in the control's font.
    if (hasText(control.kind())) {
        const ui::Twips textHeight = control.measureText().height;
        if (textHeight > control.height()) {
            control.setHeight(kTextHeightMargin * textHeight);
        }
    }
}

} // namespace arv
