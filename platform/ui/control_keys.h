// Keys for a form's controls, after the form's own key handler: typing and the caret in the
// focused text box, Tab between controls, Enter and Escape for the default and cancel
// buttons.
#pragma once

namespace arv::ui {

class Form;

// A key press on `form`, which has already seen it.
void deliverKeyToControls(Form& form, int keyCode, int shiftMask);

} // namespace arv::ui
