// Keys for a form's controls, after the form's own key handler: typing and the caret in the
// focused text box, Tab between controls, Enter and Escape for the default and cancel
// buttons.
#include "platform/ui/control_keys.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/key_text.h"
#include "platform/ui/keys.h"

namespace arv::ui {

namespace {

// A button without a handler takes the click silently.
void click(Control& button) {
    if (button.onClick) {
        button.onClick();
    }
}

// The first button in the form's control order that has the flag and is visible and enabled;
// `flag` picks isDefault or isCancel.
Control* buttonWhere(const Form& form, bool (Control::*flag)() const) {
    for (const auto& control : form.controls()) {
        if (control->kind() == ControlKind::Button && (control.get()->*flag)() &&
            control->visible() && control->enabled()) {
            return control.get();
        }
    }
    return nullptr;
}

// Tab order is creation order, wrapping around; Shift+Tab goes back.
void moveFocus(Form& form, bool backwards) {
    std::vector<Control*> order;
    for (const auto& control : form.controls()) {
        if (control->takesFocus()) {
            order.push_back(control.get());
        }
    }
    if (order.empty()) {
        return;
    }
    const int count = static_cast<int>(order.size());
    // Start points for an active control not in the order: forward then lands on the first,
    // backwards on the last.
    int at = backwards ? 0 : -1;
    for (int i = 0; i < count; ++i) {
        if (order[i] == form.activeControl()) {
            at = i;
        }
    }
    // Adding count - 1 steps back one place modulo count: with three controls and the active one
    // at 0, backwards gives (0 + 2) % 3 = 2, the last.
    form.setActiveControl(order[(at + (backwards ? count - 1 : 1)) % count]);
}

// True when the key edited the box or moved its caret.
bool editText(Control& box, int keyCode, int shiftMask) {
    // Works on a copy of the text; setCaret clamps every caret set below.
    std::string text = box.text();
    const int caret = box.caret();
    const int length = static_cast<int>(text.size());
    switch (keyCode) {
    case vk::kLeft:
        box.setCaret(caret - 1);
        return true;
    case vk::kRight:
        box.setCaret(caret + 1);
        return true;
    case vk::kHome:
        box.setCaret(0);
        return true;
    case vk::kEnd:
        box.setCaret(length);
        return true;
    case vk::kBack:
        if (caret > 0) {
            text.erase(static_cast<std::size_t>(caret - 1), 1);
            // setText puts the caret at the end, so it is set again afterwards, one place left of
            // where it was.
            box.setText(std::move(text));
            box.setCaret(caret - 1);
        }
        // Backspace at the start and Delete at the end are still taken, though nothing changes.
        return true;
    case vk::kDelete:
        if (caret < length) {
            text.erase(static_cast<std::size_t>(caret), 1);
            box.setText(std::move(text));
            box.setCaret(caret);
        }
        return true;
    default:
        break;
    }
    // Any other key types a character only if characterFor gives one for it with this shift state.
    const std::optional<char> typed = characterFor(keyCode, shiftMask);
    if (!typed) {
        return false;
    }
    text.insert(static_cast<std::size_t>(caret), 1, *typed);
    box.setText(std::move(text));
    box.setCaret(caret + 1);
    return true;
}

} // namespace

void deliverKeyToControls(Form& form, int keyCode, int shiftMask) {
    Control* focused = form.activeControl();
    // A focused control that has since been hidden or disabled gets no keys, though it stays the
    // form's active control.
    if (focused && !focused->takesFocus()) {
        focused = nullptr;
    }
    // Tab moves the focus even when no control holds it.
    if (keyCode == vk::kTab) {
        moveFocus(form, (shiftMask & kShiftMask) != 0);
        return;
    }
    const bool onButton = focused && focused->kind() == ControlKind::Button;
    // Enter or Space on a focused button clicks that button, before any default button is looked
    // for.
    if (onButton && (keyCode == vk::kReturn || keyCode == vk::kSpace)) {
        click(*focused);
        return;
    }
    if (keyCode == vk::kReturn || keyCode == vk::kEscape) {
        // Enter and Escape are used up here even when no default or cancel button answers them, so
        // a text box never sees them.
        if (Control* button = buttonWhere(form, keyCode == vk::kReturn ? &Control::isDefault
                                                                       : &Control::isCancel)) {
            click(*button);
        }
        return;
    }
    // Every other key goes only to a focused text box.
    if (focused && focused->kind() == ControlKind::TextBox) {
        editText(*focused, keyCode, shiftMask);
    }
}

} // namespace arv::ui
