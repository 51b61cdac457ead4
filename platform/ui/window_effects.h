// Effects that read what is on screen: the tinted copy of what lies under a form, used as
// its backdrop, and the copy of a screen region saved as a bitmap file.
#pragma once

#include <string>

#include "platform/ui/form.h"
#include "platform/ui/graphics.h"

namespace arv::ui {

// Where a region copy takes its pixels from: everything on screen, or only the form's own
// drawing (its back colour and picture, without controls or other forms).
enum class CaptureSource { Screen, FormDrawing };

// A rectangle in screen pixels.
struct PixelBox {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class WindowEffects {
public:
    virtual ~WindowEffects() = default;

    // Copies the screen under `form` as it looks without the form, makes every pixel the
    // bitwise AND of `tint` and the pixel, and gives the result to the form as its picture,
    // behind its controls. False when no copy could be made; the form is then drawn plainly.
    virtual bool tintBackdrop(Form& form, Colour tint) = 0;

    // Writes a (width + 4) × (height + 4) pixel copy starting at the box's corner as a BMP
    // file at `hostPath`: the backdrop of a box with the margin its viewer draws into.
    // `form` is the drawing read with CaptureSource::FormDrawing. Pixels off the screen are
    // black. False with `error` when the file could not be written.
    virtual bool captureRegion(const Form& form, CaptureSource source, const PixelBox& box,
                               const std::string& hostPath, std::string* error = nullptr) = 0;
};

} // namespace arv::ui
