// A form: one screen of a program, with its controls, timers and event handlers. Programs
// build their forms from this class; the desktop decides which one is shown, active and in
// front.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/transparent_string_hash.h"
#include "platform/ui/control.h"
#include "platform/ui/graphics.h"
#include "platform/ui/timer.h"

namespace arv::ui {

class Desktop;

enum class MousePointer { Default, Custom, Hidden };

class Form {
public:
    Form(Desktop& desktop, std::string name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Desktop& desktop() const { return m_desktop; }
    const std::string& name() const { return m_name; }

    // Life cycle, as the window system runs it: load (onLoad), show (brings the form to the
    // front and activates it, also when it is already shown), hide, unload (onUnload;
    // controls created at run time stay until removed).
    void load();
    void show();
    void hide();
    void unload();
    bool loaded() const { return m_loaded; }
    bool shown() const { return m_shown; }

    // Makes this the active form with the keyboard focus.
    void setFocus();
    bool active() const;
    void bringToFront();
    void sendToBack();

    Twips left() const { return m_left; }
    Twips top() const { return m_top; }
    Twips width() const { return m_width; }
    Twips height() const { return m_height; }
    // Size changes raise onResize, once per call that changes something.
    void move(Twips left, Twips top, Twips width, Twips height);
    // Places the form over the whole screen.
    void coverScreen();
    void setWidth(Twips width);
    void setHeight(Twips height);
    bool minimised() const { return false; }
    // A disabled form takes no key or mouse input.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    Colour backColour() const { return m_backColour; }
    void setBackColour(Colour colour);
    // A picture painted stretched over the whole form, behind every control.
    const std::shared_ptr<const Picture>& picture() const { return m_picture; }
    const std::string& pictureSource() const { return m_pictureSource; }
    void setPicture(std::shared_ptr<const Picture> picture, std::string source);
    // 255 opaque .. 0 invisible.
    int opacity() const { return m_opacity; }
    void setOpacity(int alpha);
    MousePointer mousePointer() const { return m_mousePointer; }
    void setMousePointer(MousePointer pointer);

    // Controls, in creation order; arrays share a name and differ by index.
    Control& addControl(std::string name, ControlKind kind, std::optional<int> index = {});
    // A new element of `source`'s array with all of its properties (not its handlers).
    Control& copyControl(const Control& source, int index);
    void removeControl(std::string_view name, std::optional<int> index = {});
    // Null when the form has no such control, for callers that must cope with that.
    Control* findControl(std::string_view name, std::optional<int> index = {}) const;
    // The control, which must exist: a missing one stops the program, naming form and control.
    Control& control(std::string_view name, std::optional<int> index = {}) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return m_controls; }
    int nextControlZ() { return ++m_topControlZ; }
    int bottomControlZ() { return --m_bottomControlZ; }

    // The control with the focus, which takes the keys after the form's own key handler: a
    // text box types them, a button takes Enter and Space. Null for none.
    Control* activeControl() const { return m_activeControl; }
    void setActiveControl(Control* control);
    // Whether keys go on to the controls after the form's own key handler, as in a dialog.
    // Off unless set: the other forms handle every key themselves.
    bool controlsTakeKeys() const { return m_controlsTakeKeys; }
    void setControlsTakeKeys(bool take) { m_controlsTakeKeys = take; }

    Timer& addTimer(std::string name, Milliseconds interval, bool enabled);
    // Null when the form has no such timer.
    Timer* findTimer(std::string_view name) const;
    // The timer, which must exist: a missing one stops the program, naming form and timer.
    Timer& timer(std::string_view name) const;
    const std::vector<std::unique_ptr<Timer>>& timers() const { return m_timers; }

    // Asks the desktop for a redraw; controls call it when they change.
    void invalidate();

    std::function<void()> onLoad;
    std::function<void()> onUnload;
    std::function<void()> onActivate;
    std::function<void()> onDeactivate;
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;
    std::function<void()> onResize;
    std::function<void(int keyCode, int shiftMask)> onKeyDown;
    std::function<void(int keyCode, int shiftMask)> onKeyUp;
    std::function<void(const MouseEvent&)> onMouseDown;
    std::function<void(const MouseEvent&)> onMouseUp;
    std::function<void(const MouseEvent&)> onMouseMove;
    std::function<void()> onClick;
    std::function<void()> onDblClick;

private:
    friend class Desktop;

    Desktop& m_desktop;
    std::string m_name;
    bool m_loaded = false;
    bool m_shown = false;
    bool m_enabled = true;
    Twips m_left = 0;
    Twips m_top = 0;
    Twips m_width = 0;
    Twips m_height = 0;
    Colour m_backColour = 0;
    std::shared_ptr<const Picture> m_picture;
    std::string m_pictureSource;
    int m_opacity = 255;
    MousePointer m_mousePointer = MousePointer::Default;
    // Finds a control by name and index without a search, so that building a page of many
    // labels, each placed from the one before it, takes time in proportion to their number.
    struct NamedControls {
        Control* withoutIndex = nullptr;
        std::unordered_map<int, Control*> elements;
    };
    Control** indexSlot(std::string_view name, std::optional<int> index);
    void forgetName(std::string_view name, std::optional<int> index);

    std::vector<std::unique_ptr<Control>> m_controls;
    // The first control made under each name and index, as a search in creation order finds.
    std::unordered_map<std::string, NamedControls, TransparentStringHash, std::equal_to<>>
        m_controlIndex;
    // Whether a name and index was ever given twice; removal then looks at every control.
    bool m_namesRepeated = false;
    Control* m_activeControl = nullptr;
    bool m_controlsTakeKeys = false;
    std::vector<std::unique_ptr<Timer>> m_timers;
    int m_topControlZ = 0;
    int m_bottomControlZ = 0;
};

} // namespace arv::ui
