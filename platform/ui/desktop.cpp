// The window system of one program: its forms, their order on screen, the active form and
// the keyboard focus, and the delivery of key and mouse input to them.
#include "platform/ui/desktop.h"

#include <algorithm>
#include <iostream>

#include "platform/ui/control_keys.h"

namespace arv::ui {

namespace {

// The longest gap, inclusive, from a click to the next press on the same control that still makes
// a double click.
constexpr Milliseconds kDoubleClickTime = 500;

void fire(const std::function<void()>& handler) {
    if (handler) {
        handler();
    }
}

void fireMouse(const std::function<void(const MouseEvent&)>& handler, const MouseEvent& event) {
    if (handler) {
        handler(event);
    }
}

} // namespace

// The clock, measurer and decoder are held by reference and must outlive the desktop.
Desktop::Desktop(const Clock& clock, TextMeasurer& measurer, PictureDecoder& decoder)
    : m_clock(clock), m_measurer(measurer), m_decoder(decoder) {}

void Desktop::setScreenSize(int widthPixels, int heightPixels) {
    m_screenWidth = widthPixels;
    m_screenHeight = heightPixels;
    invalidate();
}

void Desktop::setRotation(ScreenRotation rotation) {
    m_rotation = rotation;
    invalidate();
}

// Turns a pixel of the physical screen into one of the turned screen the forms are laid out on;
// toScreenPixels goes the other way.
PixelPoint Desktop::toFormPixels(PixelPoint physical) const {
    return toTurnedPixel(m_rotation, physicalScreen(), physical);
}

PixelPoint Desktop::toScreenPixels(PixelPoint form) const {
    return toPhysicalPixel(m_rotation, physicalScreen(), form);
}

// The first registered form with this name, in registration order, or null.
Form* Desktop::findForm(std::string_view name) const {
    const auto found = std::find_if(m_forms.begin(), m_forms.end(),
                                    [&](const Form* form) { return form->name() == name; });
    return found == m_forms.end() ? nullptr : *found;
}

// Position in the stacking order, 0 at the back, or -1 for a form not placed in it.
int Desktop::zOf(const Form& form) const {
    const auto found = std::find(m_zOrder.begin(), m_zOrder.end(), &form);
    return found == m_zOrder.end() ? -1 : static_cast<int>(found - m_zOrder.begin());
}

void Desktop::registerForm(Form& form) {
    m_forms.push_back(&form);
}

// Every pointer the desktop keeps to the form or its controls is cleared, so none is left once the
// form is gone.
void Desktop::unregisterForm(Form& form) {
    for (const auto& control : form.controls()) {
        forgetControl(*control);
    }
    removeFromOrder(form);
    std::erase(m_forms, &form);
    std::erase(m_modal, &form);
    if (m_active == &form) {
        m_active = nullptr;
    }
    if (m_heldKeyTarget == &form) {
        m_heldKeyTarget = nullptr;
    }
}

void Desktop::forgetControl(const Control& control) {
    if (m_mouseDownControl == &control) {
        m_mouseDownControl = nullptr;
    }
    if (m_lastClickControl == &control) {
        m_lastClickControl = nullptr;
    }
}

// The back of m_zOrder is the front of the screen; each form is in the order at most once.
void Desktop::placeInFront(Form& form) {
    removeFromOrder(form);
    m_zOrder.push_back(&form);
}

void Desktop::placeBehind(Form& form) {
    removeFromOrder(form);
    m_zOrder.insert(m_zOrder.begin(), &form);
}

void Desktop::removeFromOrder(Form& form) {
    std::erase(m_zOrder, &form);
}

// The order a desktop window system gives: the old form loses the focus and is
// deactivated before the new one is activated and gets the focus.
void Desktop::activate(Form* form) {
    if (form == m_active) {
        return;
    }
    Form* previous = m_active;
    // m_active changes before any handler runs, so the old form's handlers already see the new
    // form as active.
    m_active = form;
    if (previous) {
        fire(previous->onLostFocus);
        fire(previous->onDeactivate);
    }
    // If a handler of the old form activated another form, the form asked for here is not told.
    if (form && m_active == form) {
        fire(form->onActivate);
        fire(form->onGotFocus);
    }
}

void Desktop::activateTopmostShown() {
    // Searched from the front; with no shown form, nothing stays active.
    const auto topmost = std::find_if(m_zOrder.rbegin(), m_zOrder.rend(),
                                      [](const Form* form) { return form->shown(); });
    activate(topmost == m_zOrder.rend() ? nullptr : *topmost);
}

Form* Desktop::keyTarget() const {
    // An open modal form takes the keys, the latest one opened first, whatever form is active.
    return m_modal.empty() ? m_active : m_modal.back();
}

bool Desktop::blockedByModal(const Form& form) const {
    return !m_modal.empty() && m_modal.back() != &form;
}

void Desktop::keyDown(int keyCode, int shiftMask) {
    Form* target = keyTarget();
    // Recorded before the enabled check, so keyRepeated and keyUp follow the press even when the
    // target ignored it.
    m_heldKey = keyCode;
    m_heldKeyTarget = target;
    if (!target || !target->enabled()) {
        return;
    }
    if (target->onKeyDown) {
        target->onKeyDown(keyCode, shiftMask);
    }
    // The handler may have moved the keys elsewhere (a box opened, the form hidden).
    if (keyTarget() == target && target->enabled() && target->controlsTakeKeys()) {
        deliverKeyToControls(*target, keyCode, shiftMask);
    }
}

void Desktop::keyRepeated(int keyCode, int shiftMask) {
    // A repeat counts only for the key last pressed and while the same form still has the keys; it
    // is then handled as a fresh press.
    if (keyCode == m_heldKey && m_heldKeyTarget && keyTarget() == m_heldKeyTarget) {
        keyDown(keyCode, shiftMask);
    }
}

void Desktop::keyUp(int keyCode, int shiftMask) {
    // Releasing any other key leaves the held one in place.
    if (keyCode == m_heldKey) {
        m_heldKey = 0;
        m_heldKeyTarget = nullptr;
    }
    Form* target = keyTarget();
    // The release goes to the form that has the keys now, which may not be the one that had the
    // press.
    if (target && target->enabled() && target->onKeyUp) {
        target->onKeyUp(keyCode, shiftMask);
    }
}

Form* Desktop::formAt(double xTwips, double yTwips) const {
    // Front to back: the first shown, enabled form whose half-open rectangle holds the point.
    const auto found = std::find_if(m_zOrder.rbegin(), m_zOrder.rend(), [&](const Form* form) {
        return form->shown() && form->enabled() && xTwips >= form->left() &&
               yTwips >= form->top() && xTwips < form->left() + form->width() &&
               yTwips < form->top() + form->height();
    });
    return found == m_zOrder.rend() ? nullptr : *found;
}

Control* Desktop::controlAt(Form& form, double xTwips, double yTwips) const {
    Control* hit = nullptr;
    for (const auto& control : form.controls()) {
        // Shapes are drawings, such as a frame around a whole form: a click goes through them
        // to the control below.
        const bool takesMouse = control->visible() && control->enabled() &&
                                control->kind() != ControlKind::ListBox &&
                                control->kind() != ControlKind::Shape;
        // The highest z wins; at equal z the earlier control in the form's list is kept.
        if (takesMouse && control->contains(xTwips, yTwips) && (!hit || control->z() > hit->z())) {
            hit = control.get();
        }
    }
    return hit;
}

void Desktop::mouseAt(MouseAction action, MouseButton button, int shiftMask, double xPixels,
                      double yPixels) {
    // The pointer is turned with the screen first, then scaled from pixels to twips.
    const PixelPoint at = toFormPixels({xPixels, yPixels});
    const double x = at.x * kTwipsPerPixel;
    const double y = at.y * kTwipsPerPixel;
    Form* form = formAt(x, y);
    if (!form || blockedByModal(*form)) {
        return;
    }
    // A press on another form activates it, unless a modal form is open.
    if (action == MouseAction::Down && form != m_active && !modalForm()) {
        activate(form);
    }
    // Control coordinates are relative to the form's top left corner.
    Control* control = controlAt(*form, x - form->left(), y - form->top());
    if (control) {
        mouseOn(*control, action, button, shiftMask);
        return;
    }
    const MouseEvent event{button, shiftMask, x - form->left(), y - form->top()};
    switch (action) {
    case MouseAction::Down:
        fireMouse(form->onMouseDown, event);
        break;
    case MouseAction::Up:
        fireMouse(form->onMouseUp, event);
        // An up on the form itself also counts as a click, with no matching down needed.
        fire(form->onClick);
        break;
    case MouseAction::Click:
        fire(form->onClick);
        break;
    case MouseAction::DblClick:
        fire(form->onDblClick);
        break;
    }
}

void Desktop::mouseMovedTo(double xPixels, double yPixels) {
    const PixelPoint at = toFormPixels({xPixels, yPixels});
    const double x = at.x * kTwipsPerPixel;
    const double y = at.y * kTwipsPerPixel;
    Form* form = formAt(x, y);
    if (!form || blockedByModal(*form)) {
        return;
    }
    Control* control = controlAt(*form, x - form->left(), y - form->top());
    const MouseEvent event{MouseButton::Left, 0, x - form->left(), y - form->top()};
    if (control) {
        // Coordinates are made relative to the control; button and shift state are not known for a
        // move.
        fireMouse(control->onMouseMove, MouseEvent{MouseButton::Left, 0, event.x - control->left(),
                                                   event.y - control->top()});
    } else {
        fireMouse(form->onMouseMove, event);
    }
}

// Down and up make a click; a second down on the same control soon after a click is a
// double click, followed by its up, as a desktop window system reports them.
void Desktop::mouseOn(Control& control, MouseAction action, MouseButton button, int shiftMask) {
    if (blockedByModal(control.form())) {
        return;
    }
    if (action != MouseAction::Up && &control.form() != m_active && control.form().shown() &&
        !modalForm()) {
        activate(&control.form());
    }
    // A press puts the focus on a text box or button, as a click into it does.
    if (action != MouseAction::Up && control.takesFocus()) {
        control.form().setActiveControl(&control);
    }
    // The event gives the control's centre, not where the pointer is.
    const MouseEvent event{button, shiftMask, control.width() / 2, control.height() / 2};
    switch (action) {
    case MouseAction::Down:
        // A press that makes a double click clears both remembered controls, so its up is no click
        // and a third press starts over.
        if (m_lastClickControl == &control && m_clock.now() - m_lastClickTime <= kDoubleClickTime) {
            m_lastClickControl = nullptr;
            m_mouseDownControl = nullptr;
            fire(control.onDblClick);
        } else {
            m_mouseDownControl = &control;
            fireMouse(control.onMouseDown, event);
        }
        break;
    case MouseAction::Up: {
        // An up makes a click only on the control that took the down.
        const bool clicked = m_mouseDownControl == &control;
        m_mouseDownControl = nullptr;
        fireMouse(control.onMouseUp, event);
        if (clicked) {
            m_lastClickControl = &control;
            // The click time is taken at the up, so the gap for a double click runs from the
            // release.
            m_lastClickTime = m_clock.now();
            fire(control.onClick);
        }
        break;
    }
    case MouseAction::Click:
        fireMouse(control.onMouseDown, event);
        fireMouse(control.onMouseUp, event);
        fire(control.onClick);
        break;
    case MouseAction::DblClick:
        // Plays the whole first click, then the double click and the second up; no second down is
        // fired.
        mouseOn(control, MouseAction::Click, button, shiftMask);
        fire(control.onDblClick);
        fireMouse(control.onMouseUp, event);
        break;
    }
}

void Desktop::applicationDeactivated() {
    // Repeated deactivations fire nothing; the active form is kept, to be told again when the
    // application returns.
    if (!m_applicationActive) {
        return;
    }
    m_applicationActive = false;
    if (m_active) {
        fire(m_active->onLostFocus);
        fire(m_active->onDeactivate);
    }
}

void Desktop::applicationActivated() {
    if (m_applicationActive) {
        return;
    }
    m_applicationActive = true;
    if (m_active) {
        fire(m_active->onActivate);
        fire(m_active->onGotFocus);
    }
}

void Desktop::beginModal(Form& form) {
    // Loaded, shown and placed in front directly, with no activation events; the modal stack alone
    // gives it the keys and the mouse.
    form.load();
    form.m_shown = true;
    placeInFront(form);
    m_modal.push_back(&form);
    invalidate();
}

void Desktop::endModal(Form& form) {
    // The form stays shown and in its place in the order; only the modal stack forgets it.
    std::erase(m_modal, &form);
    invalidate();
}

void Desktop::messageBox(std::string_view text) {
    // Each message is kept, written to the error stream if one is set or else to standard error,
    // and shown by the presenter if there is one.
    m_messages.emplace_back(text);
    (m_errors ? *m_errors : std::cerr) << text << std::endl;
    if (m_presenter) {
        m_presenter->showMessage(text);
    }
}

} // namespace arv::ui
