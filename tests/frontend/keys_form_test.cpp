// The redefine-keys screen: twelve prompts, each key stored at once in memory and in the
// settings file, and its flashing label.
#include <string>

#include <gtest/gtest.h>

#include "frontend/presentation/flasher.h"
#include "tests/frontend/browser_fixture.h"

namespace arv::frontend {
namespace {

using test::BrowserTest;

// The current prompt is whatever Label1 shows.
std::string prompt(const FrontEndParts& frontEnd) {
    return frontEnd.keysForm.control("Label1").text();
}

TEST_F(BrowserTest, EveryKeyIsStoredAtOnceEscToo) {
    FrontEndParts& frontEnd = startBrowsing({numberedTitles(3)});
    frontEnd.keysForm.open();
    EXPECT_EQ(prompt(frontEnd), "Press Key for Up\r\nand\r\nVolume Up");
    const double left = frontEnd.keysForm.control("Label1").left();

    // Escape answers the first prompt like any other key: it becomes upKey, and UiUp=27 is written
    // to the settings file before the form closes.
    keyDown(ui::vk::kEscape);
    EXPECT_EQ(frontEnd.keys.upKey, ui::vk::kEscape);
    EXPECT_TRUE(frontEnd.keysForm.active()) << "Esc is taken like any key";
    EXPECT_EQ(prompt(frontEnd), "Press Key for Down\r\nand\r\nVolume Down");
    EXPECT_EQ(frontEnd.keysForm.control("Label1").left(), left) << "the label does not move";
    EXPECT_NE(readFile("arvello.ini").find("UiUp=27"), std::string::npos);

    const std::string expectedPrompts[] = {
        "Press Key for Page Down\r\nand\r\nNext Letter/Number",
        "Press Key for Page Up\r\nand\r\nPrevious Letter/Number",
        "Press Key for Config :",
        "Press Key for Next Path\r\nand\r\nNext Song",
        "Press Key for Previous Path\r\nand\r\nPrevious Song",
        "Press Key for Select/Start\r\nand\r\nRandom Select",
        "Press Key for Exit/Cancel:  ",
        "Press Key for Search List\r\nand\r\nMute:  ",
        "Press Key for Info\r\nand\r\nInvoke ScreenSaver",
        "Press Key for ShiftKey:  ",
    };
    // Keys from 'A' upward answer the remaining prompts: 'A' answers Down, so Exit, the eighth
    // answer after Up, gets 'A' + 7. The key sent after the loop answers the twelfth prompt,
    // ShiftKey.
    int key = 'A';
    for (const std::string& expected : expectedPrompts) {
        keyDown(key++);
        EXPECT_EQ(prompt(frontEnd), expected);
    }
    keyDown(key);
    EXPECT_FALSE(frontEnd.keysForm.loaded());
    EXPECT_TRUE(frontEnd.main.active());
    EXPECT_EQ(frontEnd.keys.downKey, 'A');
    EXPECT_EQ(frontEnd.keys.exitKey, 'A' + 7);
    EXPECT_EQ(frontEnd.keys.shiftKey, key);
    const std::string settings = readFile("arvello.ini");
    // The key names in the file do not share a case (UiUp beside uiExit and uiShift), so each is
    // searched for as written.
    EXPECT_NE(settings.find("uiExit=" + std::to_string('A' + 7)), std::string::npos);
    EXPECT_NE(settings.find("uiShift=" + std::to_string(key)), std::string::npos);

    // Once the form has closed, Escape is the up key, so it moves the highlight and the loop does
    // not start to quit.
    keyDown(ui::vk::kEscape);
    runFor(100);
    EXPECT_EQ(frontEnd.keys.upKey, ui::vk::kEscape) << "Esc now moves up, it no longer exits";
    EXPECT_FALSE(loop.quitting());
}

TEST_F(BrowserTest, FlasherScalesThePackedHighlightColour) {
    FrontEndParts& frontEnd = create();
    ui::Control& label = frontEnd.keysForm.control("Label1");
    int pulseStep = 0;
    // With 0x0000FF, seven calls give these colours as plain numbers; the eighth gives 64 again
    // and sets pulseStep back to 0, which starts the cycle over.
    const ui::Colour expected[] = {32, 64, 128, 255, 255, 128, 64};
    for (ui::Colour colour : expected) {
        Flasher(label, pulseStep, 0x0000FF);
        EXPECT_EQ(label.foreColour(), colour);
    }
    Flasher(label, pulseStep, 0x0000FF);
    EXPECT_EQ(pulseStep, 0);
    EXPECT_EQ(label.foreColour(), 64u);
}

} // namespace
} // namespace arv::frontend
