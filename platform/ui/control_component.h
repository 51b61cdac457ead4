// An outside component drawn in a control of its form (the video and the 3D viewer): it takes
// the control's visible flag and rectangle, hears when it is shown or hidden, and adds its own
// members to the control's entry in the scene dump.
#pragma once

#include "platform/ui/control.h"
#include "platform/ui/graphics.h"
#include "platform/ui/json_writer.h"

namespace arv::ui {

class ControlComponent {
public:
    // Attaches itself to `control`, which must outlive it; one component per control.
    explicit ControlComponent(Control& control);
    virtual ~ControlComponent();
    ControlComponent(const ControlComponent&) = delete;
    ControlComponent& operator=(const ControlComponent&) = delete;

    Control& control() const { return m_control; }

    bool visible() const { return m_control.visible(); }
    void setVisible(bool visible) { m_control.setVisible(visible); }
    // The rectangle in twips of the form, as the control has it.
    Twips left() const { return m_control.left(); }
    Twips top() const { return m_control.top(); }
    Twips width() const { return m_control.width(); }
    Twips height() const { return m_control.height(); }
    void move(Twips left, Twips top, Twips width, Twips height) {
        m_control.move(left, top, width, height);
    }

    // The component's own members of its control's dump entry, after the control's.
    virtual void writeDumpFields(JsonWriter& writer) const = 0;
    // Called by the control after its visible flag changed, whoever changed it.
    virtual void visibilityChanged() {}

private:
    Control& m_control;
};

} // namespace arv::ui
