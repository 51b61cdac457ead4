// The mouse on the list slots: a click moves the clicked game into the highlight, a double
// click launches it, and a button held on the list turns sideways motion into scrolling
// that never runs out, like a spinner.
#pragma once

namespace arv::frontend {

class FrontEnd;

struct ListMouse {
    // Where the pointer is, in screen pixels, as its movements report it.
    double pointerX = 0;
    double pointerY = 0;
    // Where the last scroll step saw it.
    double previousX = 0;
    double previousY = 0;
};

// Gives the slots of the page their mouse handlers and every control of the browser the
// pointer tracking; the slots are rebuilt with each page layout, so this runs again after.
void wireListMouse(FrontEnd& frontEnd);
// A pointer movement seen by the browser form, at form position x, y in twips.
void notePointer(FrontEnd& frontEnd, double xTwips, double yTwips);

// One step of the page-scroll mode (`timscroller`) and of the row-scroll mode
// (`timscroller2`).
void InputCheck(FrontEnd& frontEnd);
void InputCheck2(FrontEnd& frontEnd);

} // namespace arv::frontend
