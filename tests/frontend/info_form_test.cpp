// The information panel driven by keys on the virtual clock: pages, the key guard, scrolling,
// sounds, the clone's texts and the picture pages.
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/keys.h"
#include "tests/frontend/browser_fixture.h"

namespace arv::frontend {
namespace {

// Plain key codes; the space is the info key that opens the panel.
constexpr int kSpace = 32;
constexpr int kRight = 39;
constexpr int kLeft = 37;

class InfoFormTest : public test::BrowserTest {
protected:
    // A clone of puckman highlighted, with both information files in place.
    FrontEndParts& startOnClone() {
        writeBrowsingFiles({{}}, "");
        // One list row whose parent field is puckman; the history file has only puckman and the
        // mameinfo file only pacmanf, so the pages show whose texts each page uses.
        writeFile("lists/ 0.lst", "pacmanf|Pac-Man Fast|1981|Maker|puckman|MAME|Maze|0.30|0|"
                                  "good|raster|joy||\r\n");
        writeFile("mamedats/history.dat",
                  "$info=puckman,pacman,\r\n$bio\r\nThe story.\r\n$end\r\n");
        writeFile("mamedats/mameinfo.dat", "$info=pacmanf,\r\n$mame\r\nOwn notes.\r\n$end\r\n");
        FrontEndParts& frontEnd = start();
        // Sound counting starts here, so commandSounds and moveSounds include only the sounds made
        // from the start-up run onward.
        countSounds();
        runFor(100);
        return frontEnd;
    }
    // Opens the panel with the info key and waits out the key guard.
    void openPanel() {
        keyDown(kSpace);
        // 400 ms is enough to pass the key guard; the guard test shows that 100 ms is not.
        runFor(400);
    }
    std::string text(const FrontEndParts& frontEnd) const {
        return frontEnd.info.control("infoc").text();
    }
};

TEST_F(InfoFormTest, PagesWrapBothWaysAndEachPlaysTheCommandSound) {
    FrontEndParts& frontEnd = startOnClone();
    openPanel();
    ASSERT_TRUE(frontEnd.info.active());
    EXPECT_EQ(frontEnd.browsing.infoPage, 0);
    EXPECT_EQ(commandSounds, 1);

    keyDown(kLeft);
    // The pages run from 0 to 6: Left from page 0 wraps to 6 and Right from 6 wraps to 0. The
    // count of 4 is one sound for opening the panel and one for each of the three page keys.
    EXPECT_EQ(frontEnd.browsing.infoPage, 6);
    keyDown(kRight);
    EXPECT_EQ(frontEnd.browsing.infoPage, 0);
    keyDown(kRight);
    EXPECT_EQ(frontEnd.browsing.infoPage, 1);
    EXPECT_EQ(commandSounds, 4);
}

TEST_F(InfoFormTest, CloneShowsItsOwnFieldsAndItsParentsTexts) {
    FrontEndParts& frontEnd = startOnClone();
    openPanel();
    // Page 0 is built from the clone's own list row.
    EXPECT_EQ(text(frontEnd), "\r\nPac-Man Fast\r\nMade by:  Maker in 1981\r\n\r\n"
                              "Rom Name:  pacmanf\r\nParent Rom Name:  puckman\r\n"
                              "Emulated by  MAME since version 0.30\r\nGame Style:  Maze");
    keyDown(kRight);
    // The mameinfo page looks up the parent puckman, which that file lacks, so the page shows the
    // no-entry text.
    EXPECT_EQ(text(frontEnd), "\r\n\r\nNo entry available :(") << "mameinfo has pacmanf only";
    keyDown(kRight);
    EXPECT_EQ(text(frontEnd), "\r\npacman,\r\nThe story.");
}

TEST_F(InfoFormTest, KeysWithinTheGuardAreIgnored) {
    FrontEndParts& frontEnd = startOnClone();
    keyDown(kSpace);
    runFor(100);
    // Escape sent 100 ms after opening falls inside the guard and is ignored; after 300 ms more,
    // the same key closes the panel and gives the main form focus again.
    keyDown(27);
    EXPECT_TRUE(frontEnd.info.loaded());
    runFor(300);
    keyDown(27);
    EXPECT_FALSE(frontEnd.info.loaded());
    EXPECT_TRUE(frontEnd.main.active());
}

TEST_F(InfoFormTest, ScrollingMovesByAThousandTwipsAndAlwaysPops) {
    FrontEndParts& frontEnd = startOnClone();
    openPanel();
    const ui::Control& label = frontEnd.info.control("infoc");
    const double top = label.top();
    keyDown(ui::vk::kDown);
    // Each arrow key moves the text by 1000 twips.
    EXPECT_EQ(label.top(), top - 1000);
    keyDown(ui::vk::kUp);
    EXPECT_EQ(label.top(), top);
    for (int step = 0; step < 20; ++step) {
        keyDown(ui::vk::kUp);
    }
    // Twenty Up presses cannot push the text further down than 1000 twips below the panel's
    // height. Every key makes the move sound even when the text stops, so the count is 2 + 20 =
    // 22.
    EXPECT_LT(label.top(), frontEnd.info.height() + 1000);
    EXPECT_EQ(moveSounds, 22);
}

// 40 lines of 30 nine-letter words: on the panel's 10800 twips, ten words a line, so each
// line of the file wraps into three.
TEST_F(InfoFormTest, LongEntryWrapsAndScrollsToItsLastLine) {
    // 40 lines of 30 words of 9 letters, with a blank between words.
    std::string entry = "$info=puckman,\r\n$bio\r\n";
    for (int line = 0; line < 40; ++line) {
        for (int word = 0; word < 30; ++word) {
            entry += word == 0 ? "abcdefghi" : " abcdefghi";
        }
        entry += "\r\n";
    }
    FrontEndParts& frontEnd = startOnClone();
    // The file is written after the start-up and is read when the panel opens, so the long entry
    // is what the page shows.
    writeFile("mamedats/history.dat", entry + "$end\r\n");
    // Page 2 is the history page.
    frontEnd.browsing.infoPage = 2;
    openPanel();
    const ui::Control& label = frontEnd.info.control("infoc");
    ASSERT_DOUBLE_EQ(label.width(), 10800);
    // An empty line, the empty rest of the "$info" line, then the entry.
    EXPECT_EQ(label.lines().size(), 2u + 40 * 3);
    // Each line is 200 twips high: 122 lines × 200 = 24400 twips.
    EXPECT_DOUBLE_EQ(label.height(), (2 + 40 * 3) * 200.0);

    const auto moveDown = [&] {
        const double before = label.top();
        keyDown(ui::vk::kDown);
        return label.top() != before;
    };
    int moves = 0;
    // Down is pressed until a press no longer changes the label's top.
    while (moveDown()) {
        ++moves;
    }
    EXPECT_EQ(moves, 25) << "1000 twips a move while the top is below -24400";
    EXPECT_LE(label.top() + label.height(), 0) << "the last line went past the top";
}

TEST_F(InfoFormTest, MissingFilesAndPicturesLeaveTheirPagesEmpty) {
    FrontEndParts& frontEnd = startOnClone();
    // The history file is removed after the start-up, so the panel opens with the file missing.
    std::remove(path("mamedats/history.dat").c_str());
    frontEnd.browsing.infoPage = 2;
    openPanel();
    EXPECT_EQ(text(frontEnd), "\r\n\r\nYou need to install a history.dat!");
    keyDown(kRight);
    // Page 3 is a picture page; with no picture, both the preview and the text label are hidden
    // and only Shape1 is shown.
    EXPECT_EQ(frontEnd.browsing.infoPage, 3);
    EXPECT_FALSE(frontEnd.info.control("preview").visible());
    EXPECT_FALSE(frontEnd.info.control("infoc").visible());
    EXPECT_TRUE(frontEnd.info.control("Shape1").visible());
}

} // namespace
} // namespace arv::frontend
