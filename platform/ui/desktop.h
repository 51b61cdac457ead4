// The window system of one program: its forms, their order on screen, the active form and
// the keyboard focus, and the delivery of key and mouse input to them.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/clock.h"
#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "platform/ui/graphics.h"
#include "platform/ui/screen_rotation.h"

namespace arv::ui {

enum class MouseAction { Down, Up, Click, DblClick };

class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    // Shows the text and returns when the user has answered OK.
    virtual void showMessage(std::string_view text) = 0;
};

class Desktop final {
public:
    Desktop(const Clock& clock, TextMeasurer& measurer, PictureDecoder& decoder);

    const Clock& clock() const { return m_clock; }
    TextMeasurer& textMeasurer() const { return m_measurer; }
    PictureDecoder& pictureDecoder() const { return m_decoder; }

    // Screen size in pixels as the forms see it: the turned size on a turned screen. Forms
    // and controls use twips.
    int screenWidthPixels() const { return turnedSize(m_rotation, physicalScreen()).width; }
    int screenHeightPixels() const { return turnedSize(m_rotation, physicalScreen()).height; }
    // The size of the physical screen, whatever the rotation.
    PixelSize physicalScreen() const { return {m_screenWidth, m_screenHeight}; }
    void setScreenSize(int widthPixels, int heightPixels);
    // How the whole picture is turned on the physical screen.
    ScreenRotation rotation() const { return m_rotation; }
    void setRotation(ScreenRotation rotation);
    // A physical screen pixel to the pixel of the forms' picture drawn there, and back.
    PixelPoint toFormPixels(PixelPoint physical) const;
    PixelPoint toScreenPixels(PixelPoint form) const;

    // Loaded forms from back to front.
    const std::vector<Form*>& zOrder() const { return m_zOrder; }
    Form* findForm(std::string_view name) const;
    Form* activeForm() const { return m_active; }
    // The last time each form was placed in front or behind, for the dump's z numbers.
    int zOf(const Form& form) const;

    // Input from the backend or a script, delivered to the active form.
    void keyDown(int keyCode, int shiftMask);
    void keyUp(int keyCode, int shiftMask);
    // The keyboard's own repeat of a held key: a key-down again, but only for the form that
    // took the press, so holding a key that opens or closes a form does not act on the next.
    void keyRepeated(int keyCode, int shiftMask);
    // Mouse input at a physical screen position in pixels, delivered to the control drawn
    // under it.
    void mouseAt(MouseAction action, MouseButton button, int shiftMask, double xPixels,
                 double yPixels);
    void mouseMovedTo(double xPixels, double yPixels);
    // Mouse input aimed at one control, as a script names it.
    void mouseOn(Control& control, MouseAction action, MouseButton button, int shiftMask);

    // The program lost or regained the screen to another program (an emulator).
    void applicationDeactivated();
    void applicationActivated();

    // Shows a message box and waits for OK. Every text shown is kept for the scene dump and
    // written to the error stream, so a box nobody can see still leaves its words.
    void messageBox(std::string_view text);
    const std::vector<std::string>& messages() const { return m_messages; }
    // Without a presenter a box is answered at once.
    void setMessageBoxPresenter(MessageBoxPresenter* presenter) { m_presenter = presenter; }
    // Standard error when null.
    void setErrorStream(std::ostream* errors) { m_errors = errors; }

    // A modal form is shown in front of all others and takes every key and mouse event until
    // endModal, without taking the activation from the active form: the form that opened it
    // must not see itself deactivated.
    void beginModal(Form& form);
    void endModal(Form& form);
    Form* modalForm() const { return m_modal.empty() ? nullptr : m_modal.back(); }

    bool needsRedraw() const { return m_dirty; }
    void invalidate() { m_dirty = true; }
    void markDrawn() { m_dirty = false; }

    // Every form ever created and not yet destroyed, loaded or not.
    const std::vector<Form*>& allForms() const { return m_forms; }

private:
    friend class Form;

    void registerForm(Form& form);
    // Drops references to a control that is being destroyed.
    void forgetControl(const Control& control);
    void unregisterForm(Form& form);
    void placeInFront(Form& form);
    void placeBehind(Form& form);
    void removeFromOrder(Form& form);
    void activate(Form* form);
    void activateTopmostShown();
    Form* formAt(double xTwips, double yTwips) const;
    // The form keys go to: the modal form while there is one, else the active form.
    Form* keyTarget() const;
    bool blockedByModal(const Form& form) const;
    Control* controlAt(Form& form, double xTwips, double yTwips) const;

    const Clock& m_clock;
    TextMeasurer& m_measurer;
    PictureDecoder& m_decoder;
    int m_screenWidth = 1024;
    int m_screenHeight = 768;
    ScreenRotation m_rotation = ScreenRotation::Upright;
    std::vector<Form*> m_forms;
    std::vector<Form*> m_zOrder;
    Form* m_active = nullptr;
    bool m_applicationActive = true;
    std::vector<std::string> m_messages;
    MessageBoxPresenter* m_presenter = nullptr;
    std::ostream* m_errors = nullptr;
    std::vector<Form*> m_modal;
    // The key held down last and the form its press went to, for its repeats.
    int m_heldKey = 0;
    Form* m_heldKeyTarget = nullptr;
    Control* m_mouseDownControl = nullptr;
    Control* m_lastClickControl = nullptr;
    Milliseconds m_lastClickTime = 0;
    bool m_dirty = true;
};

} // namespace arv::ui
