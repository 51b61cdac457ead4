// The browser form's own events: activation and focus, which start and stop the idle count,
// the joystick and the pulse; the pointer, hidden while the mouse rests; and the path label,
// a click on which changes the directory.
#pragma once

#include "platform/ui/control.h"

namespace arv::frontend {

class HighlightHold;
class ListMouse;
class ListPage;
class MainForm;
class Navigation;
struct BookKeeping;
struct BrowsingState;

class BrowserWindow final {
public:
    struct Collaborators {
        BookKeeping& bookKeeping;
        BrowsingState& browsing;
        HighlightHold& highlightHold;
        ListMouse& listMouse;
        ListPage& listPage;
        MainForm& main;
        Navigation& navigation;
    };

    explicit BrowserWindow(const Collaborators& with);

    // Gives form `Main` and its path label their handlers.
    void wireBrowserWindow();
    // The `timkeepfocus` tick.
    void keepFocusTick();

private:
    void pathDown(const ui::MouseEvent& event);
    void mouseUp();
    void mouseMoved(const ui::MouseEvent& event);
    void lostFocus();
    void gotFocus();
    void deactivated();
    // The joystick is polled whenever the browser is active, for the whole run. The slots get
    // their mouse handlers here, after any page layout that rebuilt them.
    void activated();
    void setTimer(const char* name, bool enabled);

    BookKeeping& m_bookKeeping;
    BrowsingState& m_browsing;
    HighlightHold& m_highlightHold;
    ListMouse& m_listMouse;
    ListPage& m_listPage;
    MainForm& m_main;
    Navigation& m_navigation;
};

} // namespace arv::frontend
