// A form: one screen of a program, with its controls, timers and event handlers. Programs
// build their forms from this class; the desktop decides which one is shown, active and in
// front.
#include "platform/ui/form.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/ui/desktop.h"

namespace arv::ui {

namespace {

// Keeps one form's controls, timers, place on screen and look, and moves it through the desktop's
// z-order and activation as it is loaded, shown, hidden and unloaded. The constructor registers
// the form with its desktop and the destructor unregisters it. Every visible change ends in
// invalidate(), which only sets the desktop's redraw flag for the event loop to draw later.
// Controls are found by name plus optional index through m_controlIndex, and a missing name in
// control() or timer() aborts the process.
void fire(const std::function<void()>& handler) {
    if (handler) {
        handler();
    }
}

// Code names controls and timers by text, so a typo only shows at run time; stopping at once
// with both names, in every build, beats carrying on with a dangling reference.
[[noreturn]] void stopOnMissingName(const Form& form, std::string_view kind, std::string_view name,
                                    std::optional<int> index) {
    // With an index the name is shown as in code, so name "Label" with index 3 prints as Label(3).
    std::string target(name);
    if (index) {
        target += "(" + std::to_string(*index) + ")";
    }
    const std::string line =
        "form \"" + form.name() + "\" has no " + std::string(kind) + " \"" + target + "\"\n";
    // Flushed before abort(), which ends the process without normal shutdown.
    std::cerr << line << std::flush;
    std::abort();
}

bool sameControl(const Control& control, std::string_view name, std::optional<int> index) {
    return control.name() == name && control.index() == index;
}

} // namespace

Form::Form(Desktop& desktop, std::string name) : m_desktop(desktop), m_name(std::move(name)) {
    m_desktop.registerForm(*this);
}

Form::~Form() {
    m_desktop.unregisterForm(*this);
}

void Form::load() {
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    // The form is in the z-order before onLoad runs, so the handler already finds it loaded and in
    // front.
    m_desktop.placeInFront(*this);
    fire(onLoad);
}

void Form::show() {
    load();
    // onLoad may unload the form again; showing it then would put an unloaded form on screen.
    if (!m_loaded) {
        return;
    }
    m_shown = true;
    m_desktop.placeInFront(*this);
    invalidate();
    // Activation comes last, once the form is shown and in front.
    m_desktop.activate(this);
}

void Form::hide() {
    if (!m_shown) {
        return;
    }
    m_shown = false;
    invalidate();
    // Only the active form hands activation on; hiding a form behind it changes nothing else.
    if (m_desktop.activeForm() == this) {
        m_desktop.activateTopmostShown();
    }
}

void Form::unload() {
    if (!m_loaded) {
        return;
    }
    // onUnload runs while the form is still loaded and shown; hide() then passes activation on
    // before the form leaves the z-order.
    fire(onUnload);
    hide();
    m_loaded = false;
    m_desktop.removeFromOrder(*this);
    // The event loop only looks at timers of forms in the z-order; disabled here, they also stay
    // off if the form is loaded again.
    for (auto& timer : m_timers) {
        timer->setEnabled(false);
    }
    invalidate();
}

void Form::setFocus() {
    if (m_shown) {
        m_desktop.activate(this);
    }
}

bool Form::active() const {
    return m_desktop.activeForm() == this;
}

void Form::bringToFront() {
    m_desktop.placeInFront(*this);
    invalidate();
}

void Form::sendToBack() {
    m_desktop.placeBehind(*this);
    invalidate();
}

void Form::coverScreen() {
    move(0, 0, m_desktop.screenWidthPixels() * kTwipsPerPixel,
         m_desktop.screenHeightPixels() * kTwipsPerPixel);
}

void Form::move(Twips left, Twips top, Twips width, Twips height) {
    // onResize fires only when the size changes: moving a 3000 by 2000 form to another place at
    // 3000 by 2000 does not fire it.
    const bool resized = width != m_width || height != m_height;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    invalidate();
    if (resized) {
        fire(onResize);
    }
}

void Form::setWidth(Twips width) {
    move(m_left, m_top, width, m_height);
}

void Form::setHeight(Twips height) {
    move(m_left, m_top, m_width, height);
}

void Form::setBackColour(Colour colour) {
    m_backColour = colour;
    invalidate();
}

void Form::setPicture(std::shared_ptr<const Picture> picture, std::string source) {
    m_picture = std::move(picture);
    m_pictureSource = std::move(source);
    invalidate();
}

void Form::setOpacity(int alpha) {
    // Out-of-range values are pinned, so 300 becomes 255 and -5 becomes 0.
    m_opacity = std::clamp(alpha, 0, 255);
    invalidate();
}

void Form::setMousePointer(MousePointer pointer) {
    m_mousePointer = pointer;
    invalidate();
}

// Unknown names get an empty entry, and an unknown index gets a null slot, so the caller can fill
// it.
Control** Form::indexSlot(std::string_view name, std::optional<int> index) {
    auto named = m_controlIndex.find(name);
    if (named == m_controlIndex.end()) {
        named = m_controlIndex.emplace(std::string(name), NamedControls{}).first;
    }
    return index ? &named->second.elements[*index] : &named->second.withoutIndex;
}

void Form::forgetName(std::string_view name, std::optional<int> index) {
    const auto named = m_controlIndex.find(name);
    if (named == m_controlIndex.end()) {
        return;
    }
    if (index) {
        named->second.elements.erase(*index);
    } else {
        named->second.withoutIndex = nullptr;
    }
}

Control& Form::addControl(std::string name, ControlKind kind, std::optional<int> index) {
    m_controls.push_back(std::make_unique<Control>(*this, std::move(name), index, kind));
    Control& added = *m_controls.back();
    Control*& slot = *indexSlot(added.name(), index);
    // The first control with a name and index keeps the slot; a later one with the same pair is
    // not found by name, and the flag sends removeControl to its slower path.
    if (slot == nullptr) {
        slot = &added;
    } else {
        m_namesRepeated = true;
    }
    invalidate();
    return added;
}

Control& Form::copyControl(const Control& source, int index) {
    Control& copy = addControl(source.name(), source.kind(), index);
    copy.copyPropertiesFrom(source);
    return copy;
}

// Controls made last are removed first in practice, so the search starts at the end.
void Form::removeControl(std::string_view name, std::optional<int> index) {
    const Control* found = findControl(name, index);
    if (found != nullptr) {
        m_desktop.forgetControl(*found);
        if (m_activeControl == found) {
            m_activeControl = nullptr;
        }
        forgetName(name, index);
    }
    // Without repeated names the one control found is erased, searching from the end; with them,
    // every control matching the name and index is erased and each is forgotten by the desktop.
    if (found != nullptr && !m_namesRepeated) {
        const auto at = std::find_if(m_controls.rbegin(), m_controls.rend(),
                                     [&](const auto& control) { return control.get() == found; });
        // std::next(at).base() turns the reverse iterator into a forward iterator to the same
        // element.
        m_controls.erase(std::next(at).base());
    } else if (found != nullptr) {
        std::erase_if(m_controls, [&](const auto& control) {
            if (!sameControl(*control, name, index)) {
                return false;
            }
            m_desktop.forgetControl(*control);
            if (m_activeControl == control.get()) {
                m_activeControl = nullptr;
            }
            return true;
        });
    }
    invalidate();
}

Control* Form::findControl(std::string_view name, std::optional<int> index) const {
    const auto named = m_controlIndex.find(name);
    if (named == m_controlIndex.end()) {
        return nullptr;
    }
    if (!index) {
        return named->second.withoutIndex;
    }
    const auto element = named->second.elements.find(*index);
    return element == named->second.elements.end() ? nullptr : element->second;
}

Control& Form::control(std::string_view name, std::optional<int> index) const {
    Control* found = findControl(name, index);
    if (!found) {
        stopOnMissingName(*this, "control", name, index);
    }
    return *found;
}

void Form::setActiveControl(Control* control) {
    if (control != m_activeControl) {
        m_activeControl = control;
        invalidate();
    }
}

Timer& Form::addTimer(std::string name, Milliseconds interval, bool enabled) {
    // Timers read the desktop's clock, so under a virtual clock they run on script time.
    m_timers.push_back(
        std::make_unique<Timer>(m_desktop.clock(), std::move(name), interval, enabled));
    return *m_timers.back();
}

Timer* Form::findTimer(std::string_view name) const {
    // With two timers of one name, the one added first is found.
    const auto found = std::find_if(m_timers.begin(), m_timers.end(),
                                    [&](const auto& timer) { return timer->name() == name; });
    return found == m_timers.end() ? nullptr : found->get();
}

Timer& Form::timer(std::string_view name) const {
    Timer* found = findTimer(name);
    if (!found) {
        stopOnMissingName(*this, "timer", name, std::nullopt);
    }
    return *found;
}

void Form::invalidate() {
    // Drawing waits until the event loop sees the desktop's flag set.
    m_desktop.invalidate();
}

} // namespace arv::ui
