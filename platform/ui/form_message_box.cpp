// Message boxes drawn by the program's own forms: a cabinet has no desktop to show the
// system's, so the text and an OK button are a modal form in front of everything.
#include "platform/ui/form_message_box.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/keys.h"
#include "platform/ui/text_layout.h"

namespace arv::ui {

namespace {

// Sizes and margins are in twips; at 15 twips to the pixel the margin is 20 pixels and the button
// 100 by 30.
const FontSpec kFont{"Arial", 12, false};
constexpr Twips kMargin = 300;
constexpr Twips kButtonWidth = 1500;
constexpr Twips kButtonHeight = 450;
// A long text wraps rather than running off a small screen.
constexpr double kMaxTextShareOfScreen = 0.6;
constexpr Milliseconds kJoystickPollInterval = 50;
constexpr Colour kBoxColour = rgb(236, 236, 236);
constexpr Colour kFrameColour = rgb(96, 96, 96);
constexpr Colour kButtonColour = rgb(208, 208, 208);
constexpr Colour kTextColour = rgb(0, 0, 0);
constexpr int kFrameWidth = 2;

bool answersTheBox(int keyCode) {
    return keyCode == vk::kReturn || keyCode == vk::kSpace || keyCode == vk::kEscape;
}

class MessageBoxForm final : public Form {
public:
    // m_heldButtons starts from the buttons held now, so a press still down when the box opens
    // answers only after a release and a new press.
    MessageBoxForm(Desktop& desktop, Joystick& joystick, std::string_view text)
        : Form(desktop, "MsgBox"), m_joystick(joystick), m_heldButtons(joystick.state().buttons) {
        setBackColour(kBoxColour);
        // layOut must run before the handlers below, since control() stops the program when shpOK
        // or cmdOK does not exist yet.
        layOut(text);
        // The answer is ORed in so that a later key that does not answer never takes back one
        // already given.
        onKeyDown = [this](int keyCode, int) { m_answered = m_answered || answersTheBox(keyCode); };
        // The shape is the button's visible face and the button holds only its caption, so a click
        // on either answers.
        control("shpOK").onClick = [this] { m_answered = true; };
        control("cmdOK").onClick = [this] { m_answered = true; };
        addTimer("timjoy", kJoystickPollInterval, true).onTick = [this] { pollJoystick(); };
    }

    bool answered() const { return m_answered; }

private:
    void layOut(std::string_view text);
    void pollJoystick();

    Joystick& m_joystick;
    std::uint32_t m_heldButtons;
    bool m_answered = false;
};

void MessageBoxForm::layOut(std::string_view text) {
    Desktop& screen = desktop();
    // Lines wrap at 60% of the screen width: a screen 800 pixels wide is 12000 twips, so lines
    // break at 7200 twips.
    const Twips screenWidth = screen.screenWidthPixels() * kTwipsPerPixel;
    const Twips screenHeight = screen.screenHeightPixels() * kTwipsPerPixel;
    TextMeasurer& measurer = screen.textMeasurer();

    Control& label = addControl("lblText", ControlKind::Label);
    label.setFont(kFont);
    label.setForeColour(kTextColour);
    const std::vector<std::string> lines =
        layOutLines(measurer, kFont, text, screenWidth * kMaxTextShareOfScreen);
    label.setText(joinLines(lines));
    const TextExtent textSize = measureLines(measurer, kFont, lines);
    // The box is never narrower than the button plus margins: text 4000 wide gives 4600, text 1000
    // wide gives 2100. The height holds three margins: above the text, between text and button,
    // and below the button.
    const Twips width = std::max(textSize.width, kButtonWidth) + 2 * kMargin;
    const Twips height = textSize.height + kButtonHeight + 3 * kMargin;
    label.move(kMargin, kMargin, width - 2 * kMargin, textSize.height);

    Control& frame = addControl("shpFrame", ControlKind::Shape);
    frame.setBorderColour(kFrameColour);
    frame.setBorderWidth(kFrameWidth);
    frame.move(0, 0, width, height);

    // The button is centred across the box, one margin above its bottom: in a box 4600 wide its
    // left edge is at 1550.
    const Twips buttonLeft = (width - kButtonWidth) / 2;
    const Twips buttonTop = height - kMargin - kButtonHeight;
    Control& face = addControl("shpOK", ControlKind::Shape);
    face.setFilled(true);
    face.setBackColour(kButtonColour);
    face.setBorderColour(kFrameColour);
    face.move(buttonLeft, buttonTop, kButtonWidth, kButtonHeight);

    Control& button = addControl("cmdOK", ControlKind::Button);
    button.setFont(kFont);
    button.setForeColour(kTextColour);
    button.setAlignment(TextAlignment::Centre);
    button.setText("OK");
    // The caption control is only as tall as its text and is centred in the face: a caption 300
    // high starts 75 below the face's top.
    const Twips captionHeight = button.measureText().height;
    button.move(buttonLeft, buttonTop + (kButtonHeight - captionHeight) / 2, kButtonWidth,
                captionHeight);

    move((screenWidth - width) / 2, (screenHeight - height) / 2, width, height);
}

void MessageBoxForm::pollJoystick() {
    const JoystickState state = m_joystick.state();
    // Only buttons down now that were up at the last poll count: held 0b01, then 0b11, gives 0b10.
    // A disconnected joystick never answers.
    const std::uint32_t pressed = state.buttons & ~m_heldButtons;
    m_heldButtons = state.buttons;
    m_answered = m_answered || (state.connected && pressed != 0);
}

} // namespace

FormMessageBox::FormMessageBox(Desktop& desktop, EventLoop& loop, Joystick& joystick)
    : m_desktop(desktop), m_loop(loop), m_joystick(joystick) {}

void FormMessageBox::showMessage(std::string_view text) {
    // The box is local to this call, so beginModal, the loop that runs until answered() is true,
    // endModal and unload all happen before it is destroyed.
    MessageBoxForm box(m_desktop, m_joystick, text);
    m_desktop.beginModal(box);
    m_loop.runModal(box, [&box] { return box.answered(); });
    m_desktop.endModal(box);
    box.unload();
}

} // namespace arv::ui
