// Texts longer than their place in the real front end: a long history.dat entry scrolled to
// its end, a long status text, the search overlay around letters of every width, and a title
// too long for its label, read back from the scene dump.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/e2e/program_test.h"

namespace arv::test {

namespace {

// The list at the right; every other element unused. The long title is the first row, so it
// is highlighted at the start.
constexpr const char* kFitSkin = "0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n"
                                 "0,4800,2880,4608\r\n1\r\n\"list\"\r\n600,450\r\n"
                                 "0,0,0,0\r\n0\r\n0,0\r\n0\r\n0\r\n0,0\r\n0,0,0,0\r\n0\r\n"
                                 "0,0,0,0\r\n0\r\n0,0,0,0\r\n0\r\n0\r\n0\r\n0\r\n";

constexpr const char* kLongTitle =
    "Donkey Kong Junior and the Great Big Barrel Adventure of the Whole Long Afternoon";

std::string keyPress(int code, int times = 1) {
    std::string script;
    for (int press = 0; press < times; ++press) {
        script += "key down " + std::to_string(code) + "\nkey up " + std::to_string(code) + "\n";
    }
    return script;
}

class TextFitTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        writeAppDir({.skin = kFitSkin,
                     .settings = "[Arvello]\r\nxres=1024\r\nyres=768\r\n",
                     .roms = path("roms"),
                     .directories = {kAllGames},
                     .lists = {listRow("dkongjr", kLongTitle) + listRow("dkong", "Donkey Kong") +
                               listRow("galaga", "Galaga")}});
    }

    Json runAndDump(const std::string& script) {
        const ProgramResult result = runProgram(
            programPath("Arvello"), "wait 500\n" + script + "dump " + path("dump.json") + "\n",
            Backend::Headless);
        EXPECT_EQ(result.exitStatus, 0) << result.output;
        return readDump("dump.json");
    }
};

// 40 lines of about 300 characters, each two lines or more on the panel, then a last line.
TEST_F(TextFitTest, LongHistoryEntryScrollsToItsLastLine) {
    std::string entry = "$info=dkongjr,\r\n$bio\r\n";
    for (int line = 0; line < 40; ++line) {
        for (int sentence = 0; sentence < 6; ++sentence) {
            entry += "Junior climbs the vines to free his father from the cage. ";
        }
        entry += "\r\n";
    }
    writeFile("mamedats/history.dat", entry + "The end of the entry.\r\n$end\r\n");
    // The catalogue page has eight lines, which gives the height of one.
    const std::string open =
        keyPress(32) + "wait 400\ndump " + path("catalogue.json") + "\n" + keyPress(39, 2);
    const Json dump = runAndDump(open + keyPress(40, 200));
    const Json& info = form(dump, "Info");
    ASSERT_FALSE(info.isNull());
    EXPECT_EQ(dump["state"]["infoPage"].number(), 2);
    const Json& label = control(info, "infoc");
    const double lineHeight =
        control(form(readDump("catalogue.json"), "Info"), "infoc")["height"].number() / 8;
    const double height = label["height"].number();
    EXPECT_GE(height, 2 * (2 + 40) * lineHeight) << "every line of the file wrapped at least once";
    EXPECT_NE(label["text"].text.find("The end of the entry."), std::string::npos);
    const double top = label["top"].number();
    EXPECT_LE(top, -height) << "the scroll keys took the last line past the top";
    EXPECT_GT(top, -height - 1000);
}

TEST_F(TextFitTest, MissingMasterListTextWrapsInsideTheListAreaInASmallerFont) {
    // Tab opens the menu, the third item rescans, and there is no masterlist.lst.
    const Json dump =
        runAndDump(keyPress(9) + "wait 100\n" + keyPress(40, 2) + keyPress(17) + "wait 500\n");
    const Json& main = form(dump, "Main");
    const Json& status = control(main, "lblStatus");
    const Json& area = control(main, "Shape1");
    EXPECT_TRUE(status["visible"].flag) << "it stays up";
    EXPECT_EQ(status["text"].text, "Masterlist Not Found... Please Generate one First");
    EXPECT_EQ(status["width"].number(), area["width"].number());
    EXPECT_EQ(status["height"].number(), area["height"].number());
    // The skin's size is the list area's design height over 50.
    EXPECT_LT(status["fontSize"].number(), 4608 / 50.0);
    EXPECT_GE(status["fontSize"].number(), 1);
}

// Down four times turns "_" into "w"; right copies it; left and fourteen downs make the first
// "i", far narrower than the "w" it was placed for.
TEST_F(TextFitTest, SearchOverlayHoldsEveryCharacterTypedAndTheListKeepsFullTitles) {
    const Json dump =
        runAndDump(keyPress(18) + keyPress(40, 4) + keyPress(39) + keyPress(37) + keyPress(40, 14));
    const Json& overlay = form(dump, "frmSearch");
    ASSERT_FALSE(overlay.isNull());
    double right = 0;
    double margin = 0;
    std::string typed;
    for (const Json& character : overlay["controls"].items) {
        if (character["name"].text != "searchChar") {
            continue;
        }
        typed += character["text"].text;
        right = std::max(right, character["left"].number() + character["width"].number());
        if (character["index"].number() == 0) {
            margin = character["left"].number();
        }
    }
    EXPECT_EQ(typed, "iw");
    EXPECT_GT(margin, 0);
    EXPECT_EQ(overlay["width"].number(), right + margin);

    bool fullTitleShown = false;
    for (const Json& label : form(dump, "Main")["controls"].items) {
        fullTitleShown |= label["name"].text == "ll" && label["text"].text == kLongTitle;
    }
    EXPECT_TRUE(fullTitleShown) << "the dump keeps the whole title; drawing ends it in an ellipsis";
}

} // namespace
} // namespace arv::test
