// The look the installer's dialogs share: borderless forms that draw their own caption, frame
// and button faces.
#include "setup/dialog_parts.h"

#include <string>

namespace arv::setup {

namespace {

// The caption strip and the selection colour in the dialog header share this shade, so a selected
// row matches the title bar.
constexpr ui::Colour kCaptionColour = ui::rgb(10, 36, 106);
constexpr ui::Colour kCaptionTextColour = ui::rgb(255, 255, 255);
constexpr ui::Colour kButtonColour = ui::rgb(232, 228, 220);
constexpr ui::Colour kFrameColour = ui::rgb(96, 96, 96);
constexpr ui::Twips kCaptionMargin = 90;

} // namespace

const ui::FontSpec kDialogFont{"MS Sans Serif", 8, false};

// The strip, the caption label and the frame are all drawn to the form's own `width`, so one call
// frames the whole dialog.
void addFrameAndCaption(ui::Form& form, const char* title, ui::Twips width, ui::Twips height) {
    ui::Control& strip = form.addControl("shpCaption", ui::ControlKind::Shape);
    strip.setFilled(true);
    strip.setBackColour(kCaptionColour);
    strip.setBorderColour(kCaptionColour);
    strip.move(0, 0, width, kCaptionHeight);
    ui::Control& caption =
        addLabel(form, "lblCaption", title, {kCaptionMargin, 0, width - 2 * kCaptionMargin, 0});
    caption.setBold(true);
    caption.setForeColour(kCaptionTextColour);
    // Centres the title vertically in the strip: a title 195 twips high gets a top of (300 - 195)
    // / 2 = 52.
    caption.setTop((kCaptionHeight - caption.measureText().height) / 2);
    caption.setHeight(caption.measureText().height);
    ui::Control& frame = form.addControl("shpFrame", ui::ControlKind::Shape);
    frame.setBorderColour(kFrameColour);
    frame.setBorderWidth(2);
    frame.move(0, 0, width, height);
}

ui::Control& addLabel(ui::Form& form, const char* name, const char* text, Box box) {
    ui::Control& label = form.addControl(name, ui::ControlKind::Label);
    label.setFont(kDialogFont);
    label.setForeColour(kTextColour);
    label.setText(text);
    label.move(box.left, box.top, box.width, box.height);
    return label;
}

ui::Control& addButton(ui::Form& form, const char* name, const char* caption, Box box) {
    // The face is named from `name` without its first three characters, so "cmdOK" gets "shpOK"
    // and "cmdCancel" "shpCancel"; `name` must be at least three characters long.
    ui::Control& face = form.addControl(std::string("shp") + (name + 3), ui::ControlKind::Shape);
    face.setFilled(true);
    face.setBackColour(kButtonColour);
    face.setBorderColour(kFrameColour);
    face.move(box.left, box.top, box.width, box.height);
    ui::Control& button = form.addControl(name, ui::ControlKind::Button);
    button.setFont(kDialogFont);
    button.setForeColour(kTextColour);
    button.setAlignment(ui::TextAlignment::Centre);
    button.setText(caption);
    const ui::Twips captionHeight = button.measureText().height;
    // The button shrinks to its caption's height, centred in `box`, while the face keeps the full
    // box; the face therefore takes the clicks above and below the caption.
    button.move(box.left, box.top + (box.height - captionHeight) / 2, box.width, captionHeight);
    // The face passes a click on only while the button is enabled and has a handler, so a greyed
    // button ignores clicks on its face too.
    face.onClick = [&button] {
        if (button.enabled() && button.onClick) {
            button.onClick();
        }
    };
    return button;
}

// Changes both the state and the caption colour in one call, so the two never disagree.
void setButtonEnabled(ui::Control& button, bool enabled) {
    button.setEnabled(enabled);
    button.setForeColour(enabled ? kTextColour : kGreyedColour);
}

} // namespace arv::setup
