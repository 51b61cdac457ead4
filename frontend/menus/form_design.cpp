// A form's controls as they were designed, before any skin or scaling touched them, so a
// form unloaded and loaded again can start from its design as a desktop form does.
#include "frontend/menus/form_design.h"

namespace arv::frontend {

FormDesign::FormDesign(const ui::Form& form) : m_width(form.width()), m_height(form.height()) {
    for (const auto& control : form.controls()) {
        m_controls.push_back({control->name(), control->index(), control->left(), control->top(),
                              control->width(), control->height(), control->font(), control->text(),
                              control->visible()});
    }
}

// Font and text go first, so a self-sizing label ends with its designed size.
void FormDesign::restore(ui::Form& form) const {
    form.setPicture(nullptr, "");
    form.move(0, 0, m_width, m_height);
    for (const ControlDesign& design : m_controls) {
        ui::Control* control = form.findControl(design.name, design.index);
        if (!control) {
            continue;
        }
        control->setFont(design.font);
        control->setText(design.text);
        control->move(design.left, design.top, design.width, design.height);
        control->setVisible(design.visible);
    }
}

} // namespace arv::frontend
