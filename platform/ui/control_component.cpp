// An outside component drawn in a control of its form: the control reports visibility changes
// to it and the scene dump asks it for its own members.
#include "platform/ui/control_component.h"

namespace arv::ui {

ControlComponent::ControlComponent(Control& control) : m_control(control) {
    m_control.attachComponent(this);
}

ControlComponent::~ControlComponent() {
    m_control.attachComponent(nullptr);
}

} // namespace arv::ui
