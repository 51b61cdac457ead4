// The look the installer's dialogs share: borderless forms that draw their own caption, frame
// and button faces.
#pragma once

#include "platform/ui/form.h"

namespace arv::setup {

inline constexpr ui::Colour kDialogColour = ui::rgb(212, 208, 200);
inline constexpr ui::Colour kTextColour = ui::rgb(0, 0, 0);
inline constexpr ui::Colour kGreyedColour = ui::rgb(128, 128, 128);
inline constexpr ui::Colour kBoxColour = ui::rgb(255, 255, 255);
inline constexpr ui::Colour kSelectionColour = ui::rgb(10, 36, 106);
inline constexpr ui::Colour kSelectedTextColour = ui::rgb(255, 255, 255);
inline constexpr ui::Twips kCaptionHeight = 300;
extern const ui::FontSpec kDialogFont;

struct Box {
    ui::Twips left;
    ui::Twips top;
    ui::Twips width;
    ui::Twips height;
};

// The frame around the form and the caption strip with its title.
void addFrameAndCaption(ui::Form& form, const char* title, ui::Twips width, ui::Twips height);
ui::Control& addLabel(ui::Form& form, const char* name, const char* text, Box box);
// A button with its face: a shape behind the caption that passes its clicks on.
ui::Control& addButton(ui::Form& form, const char* name, const char* caption, Box box);
// Enables or disables a button, greying its caption while it is disabled.
void setButtonEnabled(ui::Control& button, bool enabled);

} // namespace arv::setup
