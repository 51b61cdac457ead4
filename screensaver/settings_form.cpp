// The settings dialog `Settings`: the folder of the front end's dirs.ini in `txtPath`, the
// picture interval in `txtRotSpeed`, and the button that saves them.
#include "screensaver/settings_form.h"

namespace arv::screensaver {

namespace {

// Sizes are in twips; the dialog is a fixed 6000 by 3360 and all rows and the button are placed
// from these constants.
constexpr ui::Twips kWidth = 6000;
constexpr ui::Twips kHeight = 3360;
constexpr ui::Twips kMargin = 240;
constexpr ui::Twips kRowHeight = 300;
constexpr ui::Twips kButtonWidth = 1200;
constexpr ui::Twips kButtonHeight = 420;
constexpr ui::Colour kDialogColour = ui::rgb(212, 208, 200);
constexpr ui::Colour kBoxColour = ui::rgb(255, 255, 255);
constexpr ui::Colour kButtonColour = ui::rgb(232, 228, 220);
constexpr ui::Colour kFrameColour = ui::rgb(96, 96, 96);
constexpr ui::Colour kBlack = 0;
const ui::FontSpec kFont{"MS Sans Serif", 10, false};

} // namespace

SettingsForm::SettingsForm(ui::Desktop& desktop)
    : ui::Form(desktop, "Settings"), m_txtPath(addTextBox("txtPath", 1020)),
      m_txtRotSpeed(addTextBox("txtRotSpeed", 1800)),
      m_cmdOk(addControl("cmdOk", ui::ControlKind::Button)) {
    setBackColour(kDialogColour);
    setControlsTakeKeys(true);
    // Borderless, the dialog draws its caption itself.
    addLabel("lblCaption", "Settings", kMargin).setBold(true);
    // Each label is one row (300) high and sits directly above its box: the label at 720 ends
    // where txtPath starts at 1020, and the label at 1500 ends where txtRotSpeed starts at 1800.
    addLabel("lblPath", "Path to Arvello.ini  Leave Blank for current Dir", 720);
    addLabel("lblRotSpeed", "Transition Speed in Milliseconds", 1500);
    ui::Control& frame = addControl("shpFrame", ui::ControlKind::Shape);
    frame.setBorderColour(kFrameColour);
    frame.setBorderWidth(2);
    frame.move(0, 0, kWidth, kHeight);
    // Stays "200" when the settings file has no interval line, since loadSettingsDialog only
    // replaces it when that line exists.
    m_txtRotSpeed.setText("200");
    // A borderless window draws no button face of its own, so a shape stands behind it.
    const ui::Twips buttonLeft = kWidth - kMargin - kButtonWidth;
    const ui::Twips buttonTop = kHeight - kMargin - kButtonHeight;
    ui::Control& face = addControl("shpOk", ui::ControlKind::Shape);
    face.setFilled(true);
    face.setBackColour(kButtonColour);
    face.setBorderColour(kFrameColour);
    face.move(buttonLeft, buttonTop, kButtonWidth, kButtonHeight);
    // Sent back so the button's caption is drawn over the face.
    face.sendToBack();
    m_cmdOk.setFont(kFont);
    m_cmdOk.setForeColour(kBlack);
    m_cmdOk.setAlignment(ui::TextAlignment::Centre);
    m_cmdOk.setText("&Ok");
    m_cmdOk.setDefault(true);
    // Measured after the font and text are set, since both change the height; the caption is
    // centred in the face, e.g. a height of 240 gives a top of 2700 + 90.
    const ui::Twips captionHeight = m_cmdOk.measureText().height;
    m_cmdOk.move(buttonLeft, buttonTop + (kButtonHeight - captionHeight) / 2, kButtonWidth,
                 captionHeight);
    // A click on the face outside the caption strip runs the button's handler; the check is needed
    // because the handler is assigned after construction, by the owner of the form.
    face.onClick = [this] {
        if (m_cmdOk.onClick) {
            m_cmdOk.onClick();
        }
    };
    // Centred in twips; a screen narrower or lower than the dialog gives a negative position.
    const ui::Twips screenWidth = desktop.screenWidthPixels() * ui::kTwipsPerPixel;
    const ui::Twips screenHeight = desktop.screenHeightPixels() * ui::kTwipsPerPixel;
    move((screenWidth - kWidth) / 2, (screenHeight - kHeight) / 2, kWidth, kHeight);
    setActiveControl(&m_txtPath);
}

ui::Control& SettingsForm::addLabel(const char* name, const char* text, ui::Twips top) {
    ui::Control& label = addControl(name, ui::ControlKind::Label);
    label.setFont(kFont);
    label.setForeColour(kBlack);
    label.setText(text);
    // Every row spans the width between the margins: 6000 - 2 * 240 = 5520.
    label.move(kMargin, top, kWidth - 2 * kMargin, kRowHeight);
    return label;
}

ui::Control& SettingsForm::addTextBox(const char* name, ui::Twips top) {
    ui::Control& box = addControl(name, ui::ControlKind::TextBox);
    box.setFont(kFont);
    box.setForeColour(kBlack);
    box.setBackColour(kBoxColour);
    box.move(kMargin, top, kWidth - 2 * kMargin, kRowHeight);
    return box;
}

} // namespace arv::screensaver
