// Editable text boxes on a form: typing at the caret, Backspace and Delete, the caret keys,
// the focus by click and Tab, and Enter and Escape reaching the default and cancel buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/key_text.h"
#include "platform/ui/keys.h"
#include "tests/support/fake_desktop.h"

namespace arv::ui {
namespace {

// The fixture builds one form holding two text boxes and then two buttons, in that order, which is
// the order Tab follows below; FakeDesktop supplies the desktop the form is built on and the keys
// and clicks sent to it.
class TextBoxTest : public ::testing::Test, protected test::FakeDesktop {
protected:
    // The form is declared before the controls because members are initialised in declaration
    // order and each control reference is obtained from it.
    Form dialog{desktop, "Settings"};
    Control& txtPath = dialog.addControl("txtPath", ControlKind::TextBox);
    Control& txtRotSpeed = dialog.addControl("txtRotSpeed", ControlKind::TextBox);
    Control& cmdOk = dialog.addControl("cmdOk", ControlKind::Button);
    Control& cmdCancel = dialog.addControl("cmdCancel", ControlKind::Button);
    // Each button's onClick appends its own word here, so a test can check which buttons were
    // clicked, how often and in what order.
    std::vector<std::string> clicks;

    void SetUp() override {
        dialog.move(0, 0, 6000, 3000);
        txtPath.move(100, 100, 4000, 300);
        txtRotSpeed.move(100, 600, 4000, 300);
        cmdOk.move(100, 1200, 1000, 400);
        cmdCancel.move(1200, 1200, 1000, 400);
        cmdOk.onClick = [this] { clicks.push_back("ok"); };
        cmdCancel.onClick = [this] { clicks.push_back("cancel"); };
        // Without this, keys stop at the form: the last test turns it off and shows that typing,
        // Tab and the default button all stop working.
        dialog.setControlsTakeKeys(true);
        dialog.show();
    }

    // One keystroke is a key down followed by a key up with the same mask; the mask defaults to no
    // modifier.
    void press(int keyCode, int mask = 0) {
        desktop.keyDown(keyCode, mask);
        desktop.keyUp(keyCode, mask);
    }
};

// Each case is checked both ways: characterFor turns key code plus mask into the character, and
// keyStrokeFor turns the character back into the same key code with Shift set only when the mask
// was Shift; vk::kA + 25 with Shift giving 'Z' shows that the letter codes are consecutive.
TEST(KeyTextTest, KeysTypeTheirCharactersAndBack) {
    struct Case {
        int keyCode;
        int mask;
        char typed;
    };
    const Case cases[] = {
        {vk::kA, 0, 'a'},
        {vk::kA + 25, kShiftMask, 'Z'},
        {vk::k0 + 5, 0, '5'},
        {vk::k0 + 1, kShiftMask, '!'},
        {vk::kOemBackslash, 0, '\\'},
        {vk::kOemSemicolon, kShiftMask, ':'},
        {vk::kOemPeriod, 0, '.'},
        {vk::kSpace, 0, ' '},
        {vk::kOemMinus, kShiftMask, '_'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.typed));
        EXPECT_EQ(characterFor(c.keyCode, c.mask), c.typed);
        const auto stroke = keyStrokeFor(c.typed);
        // ASSERT_TRUE ends the whole test, not just this case, since it returns from the test
        // body; the next line would otherwise dereference an empty optional.
        ASSERT_TRUE(stroke.has_value());
        EXPECT_EQ(stroke->keyCode, c.keyCode);
        EXPECT_EQ(stroke->shift, c.mask == kShiftMask);
    }
    // These are checked one way only: a numpad digit types its digit, while Ctrl, a key with no
    // character and a newline give no result.
    EXPECT_EQ(characterFor(vk::kNumpad0 + 7, 0), '7');
    EXPECT_EQ(characterFor(vk::kA, kCtrlMask), std::nullopt);
    EXPECT_EQ(characterFor(vk::kUp, 0), std::nullopt);
    EXPECT_EQ(keyStrokeFor('\n'), std::nullopt);
}

TEST_F(TextBoxTest, TypingInsertsAtTheCaretAndTheCaretKeysMoveIt) {
    desktop.mouseOn(txtRotSpeed, MouseAction::Click, MouseButton::Left, 0);
    // setText leaves the caret after the last character, 3 for "200"; two Backspaces give "2", and
    // '5' gives "25" with the caret at 2.
    txtRotSpeed.setText("200");
    EXPECT_EQ(txtRotSpeed.caret(), 3);
    press(vk::kBack);
    press(vk::kBack);
    press(vk::k0 + 5);
    EXPECT_EQ(txtRotSpeed.text(), "25");
    // Home then '1' gives "125" with the caret at 1; Right moves it to 2 and Delete removes the
    // '5', giving "12"; End then '0' gives "120" with the caret at 3.
    press(vk::kHome);
    press(vk::k0 + 1);
    press(vk::kRight);
    press(vk::kDelete);
    press(vk::kEnd);
    press(vk::k0);
    // Four Lefts from 3 stop at 0, and Backspace at 0 deletes nothing, so the text stays "120" and
    // the caret stays at 0.
    press(vk::kLeft);
    press(vk::kLeft);
    press(vk::kLeft);
    press(vk::kLeft);
    press(vk::kBack);
    EXPECT_EQ(txtRotSpeed.text(), "120");
    EXPECT_EQ(txtRotSpeed.caret(), 0);
    EXPECT_EQ(txtPath.text(), "");
}

// 'a' goes to txtPath and Tab moves to txtRotSpeed, which gets 'b'; a second Tab lands on cmdOk,
// and two Shift+Tabs return to txtPath, where 'c' follows the 'a'.
TEST_F(TextBoxTest, TabMovesTheFocusInCreationOrder) {
    dialog.setActiveControl(&txtPath);
    press(vk::kA);
    press(vk::kTab);
    press((vk::kA + 1));
    press(vk::kTab);
    EXPECT_EQ(dialog.activeControl(), &cmdOk);
    press(vk::kTab, kShiftMask);
    press(vk::kTab, kShiftMask);
    press((vk::kA + 2));
    EXPECT_EQ(txtPath.text(), "ac");
    EXPECT_EQ(txtRotSpeed.text(), "b");
    // A hidden control is skipped, so Tab from txtPath goes straight to cmdOk.
    txtRotSpeed.setVisible(false);
    press(vk::kTab);
    EXPECT_EQ(dialog.activeControl(), &cmdOk);
}

// Before any button is marked default or cancel, Enter and Escape click nothing and type nothing;
// afterwards, from a text box, Enter clicks cmdOk and Escape clicks cmdCancel.
TEST_F(TextBoxTest, EnterAndEscapeReachTheDefaultAndCancelButtons) {
    dialog.setActiveControl(&txtPath);
    press(vk::kReturn);
    press(vk::kEscape);
    EXPECT_TRUE(clicks.empty());
    cmdOk.setDefault(true);
    cmdCancel.setCancel(true);
    press(vk::kReturn);
    press(vk::kEscape);
    // On a focused button, Enter and Space click that button.
    dialog.setActiveControl(&cmdCancel);
    press(vk::kReturn);
    press(vk::kSpace);
    // "ok" and the first "cancel" come from Enter and Escape in the text box, and the last two
    // come from Enter and Space on the focused cmdCancel, so Enter went to the focused button
    // rather than to the default one.
    const std::vector<std::string> expected = {"ok", "cancel", "cancel", "cancel"};
    EXPECT_EQ(clicks, expected);
    EXPECT_EQ(txtPath.text(), "");
}

// The form's onKeyDown runs before the control gets the key: on 'b' the handler hides the form,
// and 'b' never reaches txtPath even though the handler recorded it.
TEST_F(TextBoxTest, TheFormSeesTheKeyFirstAndMayTakeTheKeysAway) {
    std::vector<int> seen;
    dialog.setActiveControl(&txtPath);
    dialog.onKeyDown = [&](int keyCode, int) {
        seen.push_back(keyCode);
        if (keyCode == (vk::kA + 1)) {
            dialog.hide();
        }
    };
    press(vk::kA);
    press((vk::kA + 1));
    EXPECT_EQ(seen, (std::vector<int>{vk::kA, (vk::kA + 1)}));
    EXPECT_EQ(txtPath.text(), "a");
}

// Forms that handle every key themselves see no typing, Tab or default button of the runtime.
TEST_F(TextBoxTest, OnlyDialogFormsPassKeysToTheirControls) {
    // With controls not taking keys, 'a' is not typed, Tab leaves the focus where it was, and
    // Enter does not click the default button.
    dialog.setControlsTakeKeys(false);
    dialog.setActiveControl(&txtPath);
    cmdOk.setDefault(true);
    press(vk::kA);
    press(vk::kTab);
    press(vk::kReturn);
    EXPECT_EQ(txtPath.text(), "");
    EXPECT_EQ(dialog.activeControl(), &txtPath);
    EXPECT_TRUE(clicks.empty());
}

} // namespace
} // namespace arv::ui
