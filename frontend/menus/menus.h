// The settings menu and its four option screens, owned together by the front end, with the
// browser's design that the rebuild after a font or skin choice starts from.
#pragma once

#include "frontend/menus/font_form.h"
#include "frontend/menus/form_design.h"
#include "frontend/menus/generate_form.h"
#include "frontend/menus/menu_form.h"
#include "frontend/menus/screensaver_delay_form.h"
#include "frontend/menus/skin_form.h"

namespace arv::frontend {

class FrontEnd;

struct Menus {
    // `browser` is the browser form as designed, not yet loaded.
    Menus(FrontEnd& frontEnd, const ui::Form& browser)
        : menu(frontEnd), fontForm(frontEnd), screensaverForm(frontEnd), skinForm(frontEnd),
          generateForm(frontEnd), browserDesign(browser) {}

    MenuForm menu;
    FontForm fontForm;
    ScreensaverDelayForm screensaverForm;
    SkinForm skinForm;
    GenerateForm generateForm;
    // What `KillDisplay` gives the browser back before it is loaded again.
    FormDesign browserDesign;
};

} // namespace arv::frontend
