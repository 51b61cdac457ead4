// The mouse on the list slots: a click moves the clicked game into the highlight, a double
// click launches it, and a button held on the list turns sideways motion into scrolling
// that never runs out, like a spinner.
#pragma once

#include "platform/ui/display.h"
#include "platform/ui/event_loop.h"

namespace arv::frontend {

class BrowserInput;
class HighlightHold;
class ListPage;
class MainForm;
class Navigation;
struct Settings;

class ListMouse final {
public:
    struct Collaborators {
        BrowserInput& browserInput;
        ui::Display& display;
        HighlightHold& highlightHold;
        ListPage& listPage;
        ui::EventLoop& loop;
        MainForm& main;
        Navigation& navigation;
        Settings& settings;
    };

    explicit ListMouse(const Collaborators& with);

    // Where the pointer is, in screen pixels, as its movements report it.
    double pointerX = 0;
    double pointerY = 0;
    // Where the last scroll step saw it.
    double previousX = 0;
    double previousY = 0;

    // Gives the slots of the page their mouse handlers and every control of the browser the
    // pointer tracking; the slots are rebuilt with each page layout, so this runs again after.
    void wireListMouse();
    // A pointer movement seen by the browser form, at form position x, y in twips.
    void notePointer(double xTwips, double yTwips);
    // One step of the page-scroll mode (`timscroller`) and of the row-scroll mode
    // (`timscroller2`).
    void InputCheck();
    void InputCheck2();

    // The details the private steps share.
    enum class Slot { Label, Thumbnail };

    enum class ScrollMode { Page, Row };

private:
    // Sideways motion since the last step scrolls; at an edge the pointer jumps to the other
    // side so the motion can go on.
    void scrollStep(ScrollMode mode);
    void warpPointer(double x, double y);
    void wireSlot(ui::Control& control, Slot slot);
    void labelClick(int slot);
    // A slot outside the list shows nothing and moves nowhere.
    void moveToSlot(int slot);
    void slotUp(Slot slot);
    void slotDown(Slot slot, const ui::MouseEvent& event);

    BrowserInput& m_browserInput;
    ui::Display& m_display;
    HighlightHold& m_highlightHold;
    ListPage& m_listPage;
    ui::EventLoop& m_loop;
    MainForm& m_main;
    Navigation& m_navigation;
    Settings& m_settings;
};

} // namespace arv::frontend
