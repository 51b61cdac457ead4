// Applying a skin: layout rectangles, flags, scheme, placeholders and the start sound.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/presentation/list_page.h"
#include "frontend/presentation/skin.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/settings.h"
#include "tests/frontend/front_end_fixture.h"

namespace arv::frontend {
namespace {

// A complete skin.ini in which each rectangle line is read as top, left, width and height, as the
// screen at 1080,0,972,492 shows. The flags after the rectangles are written as -1, #TRUE#, 1 and
// True, and the last two lines, 1 and 0, are the preview switches that the second test replaces.
constexpr const char* kFullSkin = "1080,0,972,492\r\n-1\r\n"      // screen
                                  "100,100,500,600\r\n#TRUE#\r\n" // cabinet
                                  "200,200,400,500.5\r\n1\r\n"    // flyer
                                  "0,0,1000,200\r\nTrue\r\n"      // marquee
                                  "1000,3000,3000,2200\r\n"       // list area
                                  "1\r\n\"list\"\r\n600,400\r\n"
                                  "5000,3000,3000,400\r\n-1\r\n" // path
                                  "5500,3000\r\n-1\r\n"          // first arrow
                                  "20\r\n2,1\r\n"
                                  "100,200,300,400\r\n-1\r\n" // logo: height before width
                                  "3000,0,972,492\r\n-1\r\n"  // title
                                  "4000,0,1000,1000\r\n0\r\n1\r\n"
                                  "1\r\n0\r\n";

using test::FrontEndTest;

// Checks the four sides in the order top, left, width, height with exact equality, so a value must
// come out of the layout without any rounding drift. The trace names the control when one side
// fails.
void expectRect(const ui::Control& control, double top, double left, double width, double height) {
    SCOPED_TRACE(control.name());
    EXPECT_EQ(control.top(), top);
    EXPECT_EQ(control.left(), left);
    EXPECT_EQ(control.width(), width);
    EXPECT_EQ(control.height(), height);
}

TEST_F(FrontEndTest, SkinLayoutPlacesEveryRectangle) {
    writeFile("themes/Arvello/skin.ini", kFullSkin);
    FrontEndParts& frontEnd = create();
    // setRes reads the skin from the Arvello theme folder under the app root and lays out the main
    // form from it.
    frontEnd.skin.setRes();

    const MainForm& main = frontEnd.main;
    expectRect(main.control("xscreen"), 1080, 0, 972, 492);
    // The flyer's height of 500.5 in the file is laid out as 500.
    expectRect(main.control("xflyer"), 200, 200, 400, 500);
    expectRect(main.control("Shape1"), 1000, 3000, 3000, 2200);
    // The first list box takes its top and left from the list area, 1000 and 3000, and its size
    // from the line after the list style, 600 by 400.
    expectRect(main.listBox(0), 1000, 3000, 600, 400);
    expectRect(main.control("xlogo"), 100, 200, 400, 300);
    expectRect(main.control("cabbgpic"), 4000, 0, 1000, 1000);
    // The status label covers the whole list area.
    expectRect(main.statusLabel(), 1000, 3000, 3000, 2200);
    // The path font is 3.5 percent of the path's height: 0.035 × 400 = 14.
    EXPECT_EQ(main.pathLabel().font().size, 0.035 * 400);
    EXPECT_EQ(main.pathLabel().alignment(), ui::TextAlignment::Right);
    // The second arrow sits just right of the first: its left is the first arrow's left, 3000,
    // plus that arrow's width.
    EXPECT_EQ(main.navArrow(1).left(), 3000 + main.navArrow(0).width());
    // The sh control is placed at the form's right edge, out of view.
    EXPECT_EQ(main.control("sh").left(), main.width());
    const SkinLayout& layout = frontEnd.skinLayout;
    // The values -1, #TRUE#, 1 and True each read as shown.
    EXPECT_TRUE(layout.showScreen && layout.showCabinet && layout.showFlyer && layout.showMarquee &&
                layout.showPath && layout.showNav && layout.showLogo);
    // The 0 after the cabinet background rectangle turns the 3D cabinet off.
    EXPECT_FALSE(layout.show3dCabinet);
    EXPECT_EQ(layout.listStyle, "list");
    EXPECT_EQ(layout.thumbSpacing, 20);
    // The last two lines, 1 then 0, turn real previews on and cabinet videos off.
    EXPECT_TRUE(frontEnd.settings.useRealPreviews);
    EXPECT_FALSE(frontEnd.settings.useCabVideos);
}

TEST_F(FrontEndTest, PreviewSwitchesShareOneTextHolder) {
    struct Case {
        const char* ending;
        bool realPreviews;
        bool cabVideos;
    };
    // The two switches share one text. With True then 1, previews stay off and cab videos come on.
    // With 1 alone, both come on, because the second switch reads the text the first left behind.
    // With nothing, both stay off.
    const Case cases[] = {
        {"True\r\n1\r\n", false, true},
        {"1\r\n", true, true},
        {"", false, false},
    };
    const std::string full = kFullSkin;
    // Drops the final 1 and 0 lines, so each case appends its own switch lines to the rest of the
    // full skin.
    const std::string upToSwitches = full.substr(0, full.size() - std::string("1\r\n0\r\n").size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        writeFile("themes/Arvello/skin.ini", upToSwitches + c.ending);
        FrontEndParts& frontEnd = create();
        frontEnd.skin.setRes();
        EXPECT_EQ(frontEnd.settings.useRealPreviews, c.realPreviews);
        EXPECT_EQ(frontEnd.settings.useCabVideos, c.cabVideos);
    }
}

TEST_F(FrontEndTest, ShortSkinKeepsEarlierValuesForWhatItLacks) {
    FrontEndParts& frontEnd = create();
    // These are set before the read to show that sections the file lacks are not reset.
    frontEnd.skinLayout.showTitle = true;
    frontEnd.skinLayout.listStyle = "snap";
    // Only the screen rectangle and its flag are present.
    writeFile("themes/Arvello/skin.ini", "10,20,30,40\r\n-1\r\n");
    frontEnd.skin.setRes();
    expectRect(frontEnd.main.control("xscreen"), 10, 20, 30, 40);
    EXPECT_TRUE(frontEnd.skinLayout.showScreen);
    EXPECT_TRUE(frontEnd.skinLayout.showTitle);
    EXPECT_EQ(frontEnd.skinLayout.listStyle, "snap");
    // The flyer's lines are missing, so it keeps the zero rectangle of a fresh form.
    expectRect(frontEnd.main.control("xflyer"), 0, 0, 0, 0);
}

TEST_F(FrontEndTest, SchemeStylesTextsAndUserFontSizeWins) {
    writeFile("themes/Arvello/skin.ini", kFullSkin);
    // One scheme line holds the list font, its size 12, the back colour, the list text colour, the
    // path colour, the menu alpha 200, and -1 for the pulsing highlight.
    writeFile("themes/Arvello/scheme.cfg", "\"DejaVu Sans\",12,16777215,255,65280,200,-1\r\n");
    writeFile("themes/Arvello/screen32.jpg", "picture");
    writeFile("themes/Arvello/start.mp3", std::string(100, 's'));
    FrontEndParts& frontEnd = create();
    // A saved list font size of 14 wins over the scheme's 12.
    frontEnd.bookKeeping.savedListFontSize = 14;
    frontEnd.skin.setRes();
    // SetTheme runs after setRes and starts the start sound from the same theme folder.
    frontEnd.skin.SetTheme();

    const SkinScheme& scheme = frontEnd.skinScheme;
    EXPECT_EQ(scheme.listFont, "DejaVu Sans");
    EXPECT_EQ(scheme.listFontSize, 14);
    EXPECT_EQ(scheme.backColour, 16777215u);
    EXPECT_EQ(scheme.menuAlpha, 200);
    EXPECT_TRUE(frontEnd.settings.pulseHighlight);
    const MainForm& main = frontEnd.main;
    // The navigation arrows take the list font size, which is 14 here.
    EXPECT_EQ(main.navArrow(2).font().size, 14);
    EXPECT_EQ(main.pathLabel().foreColour(), 65280u);
    EXPECT_EQ(main.listLabel(0).font().size, 14);
    // List labels take the scheme's second colour, 255.
    EXPECT_EQ(main.listLabel(0).foreColour(), 255u);
    // The label at the highlight slot is bold.
    EXPECT_TRUE(main.listLabel(frontEnd.listPage.highlightSlot).font().bold);
    // The status font follows the list area height: 2200 / 50 = 44.
    EXPECT_EQ(main.statusLabel().font().size, 2200.0 / 50);
    // The picture path is built with backslashes under the app root. The control stays hidden even
    // though it has a picture.
    EXPECT_EQ(main.control("sh").pictureSource(), root() + "themes\\Arvello\\screen32.jpg");
    EXPECT_FALSE(main.control("sh").visible());
    // In this setup mh is given no picture.
    EXPECT_TRUE(main.control("mh").pictureSource().empty());
    // The start sound is loaded on the effects player and left playing.
    EXPECT_EQ(mpFX.fileName(), root() + "themes\\Arvello\\start.mp3");
    EXPECT_EQ(mpFX.playState(), media::PlayState::Playing);
}

// A number too large for the whole number it becomes fails like text that is no number: it
// and every later value keep what they had.
TEST_F(FrontEndTest, SchemeNumbersOutOfRangeFailTheRead) {
    struct Case {
        const char* scheme;
        ui::Colour backColour;
        ui::Colour textColour;
        double menuAlpha;
    };
    // 99999999999 and -2147483649 lie outside a 32-bit int, so the back colour read fails, and the
    // back colour, text colour and alpha all stay 0. In the third case -1 becomes 0xFFFFFFFF and
    // 255.9 becomes 255. The alpha of 10 to the 30th then fails, so alpha stays 0 and the -1 after
    // it is never read.
    const Case cases[] = {
        {"Font,12,99999999999,255,65280,200,-1\r\n", 0, 0, 0},
        {"Font,12,-2147483649,255,65280,200,-1\r\n", 0, 0, 0},
        {"Font,12,-1,255.9,65280,1000000000000000000000000000000,-1\r\n", 0xFFFFFFFFu, 255, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scheme);
        writeFile("themes/Arvello/scheme.cfg", c.scheme);
        FrontEndParts& frontEnd = create();
        // setScheme runs alone here, and no skin.ini is written.
        frontEnd.skin.setScheme();
        const SkinScheme& scheme = frontEnd.skinScheme;
        EXPECT_EQ(scheme.backColour, c.backColour);
        EXPECT_EQ(scheme.textColour, c.textColour);
        EXPECT_EQ(scheme.menuAlpha, c.menuAlpha);
        // The pulse flag comes last on the line, so a failed read anywhere before it leaves the
        // flag off.
        EXPECT_FALSE(frontEnd.settings.pulseHighlight);
    }
}

// Skins and settings that once stalled the start or overflowed the layout: the page holds
// what fits on the 1024 x 768 screen, an element sized to nothing is hidden, and line ends of
// any kind read the same values.
TEST_F(FrontEndTest, HostileSkinValuesGiveAPageTheScreenCanHold) {
    // Four plain rectangles, each with its -1 flag, fill the sections ahead of the list area.
    const std::string boxes = "0,0,100,100\r\n-1\r\n0,0,100,100\r\n-1\r\n"
                              "0,0,100,100\r\n-1\r\n0,0,100,100\r\n-1\r\n";
    // This is the list area, then 3 columns, the list style and the list box size.
    const std::string normalList = "1000,3000,3000,2200\r\n3\r\nlist\r\n600,400\r\n";
    // This is the path with its flag, the first arrow with its flag, a spacing of 20 and the pair
    // after it.
    const std::string path = "5000,3000,3000,400\r\n-1\r\n5500,3000\r\n-1\r\n20\r\n0,0\r\n";
    // A 1 followed by 300 zeros is too large for any integer type, though it still fits in a
    // double.
    const std::string huge = "1" + std::string(300, '0');
    // Rewrites each CR LF as end. The next search starts just past the inserted text, so an end
    // such as CR CR LF, which holds a CR LF one character in, is not found and rewritten again.
    const auto withLineEnd = [](std::string text, const std::string& end) {
        for (auto at = text.find("\r\n"); at != std::string::npos;
             at = text.find("\r\n", at + end.size())) {
            text.replace(at, 2, end);
        }
        return text;
    };
    // With three columns of 22 rows the page has 3 × 22 = 66 slots. Both 100000 and 1000000000
    // columns are held to the 400 that fit, giving 400 × 22 = 8800.
    struct Case {
        const char* name;
        std::string skin;
        const char* settings;
        int slotCount;
        bool firstLabelShown; // text lists only
        bool pathShown;
    };
    // The list area, 3000 x 2200 twips on the design canvas, is 400 x 293 pixels on the
    // screen: 400 columns of one pixel and 22 rows of 200 twips at most.
    const Case cases[] = {
        {"three columns", boxes + normalList + path, "", 66, true, true},
        {"CR CR LF", withLineEnd(boxes + normalList + path, "\r\r\n"), "", 66, true, true},
        {"CR CR", withLineEnd(boxes + normalList + path, "\r\r"), "", 66, true, true},
        {"CR", withLineEnd(boxes + normalList + path, "\r"), "", 66, true, true},
        {"100000 columns", boxes + "1000,3000,3000,2200\r\n100000\r\nlist\r\n600,400\r\n" + path,
         "", 8800, true, true},
        {"1000000000 columns",
         boxes + "1000,3000,3000,2200\r\n1000000000\r\nlist\r\n600,400\r\n" + path, "", 8800, true,
         true},
        // Laid out once on the design canvas; the scaling then leaves a width beyond an int 0.
        {"huge area and columns",
         boxes + "0,0," + huge + ",2000000000\r\n" + huge + "\r\nlist\r\n600,400\r\n" + path, "", 0,
         false, true},
        {"area height beyond an int",
         boxes + "1000,3000,3000," + huge + "\r\n1\r\nlist\r\n600,400\r\n" + path, "", 0, false,
         false},
        {"negative list width", boxes + "1000,3000,-3000,2200\r\n1\r\nlist\r\n600,400\r\n" + path,
         "", 0, false, true},
        {"thumbnail area of 1000000000 twips",
         boxes + "0,0,1000000000,1000000000\r\n1\r\nsnap\r\n600,400\r\n" + path, "", 14 * 12, true,
         true},
        {"thumbnails of 1000000000 twips",
         boxes + "1000,3000,3000,2200\r\n1\r\nsnap\r\n1000000000,1000000000\r\n" + path, "", 1,
         true, true},
        {"thumbnails of negative width",
         boxes + "1000,3000,3000,2200\r\n1\r\nsnap\r\n-600,400\r\n" + path, "", 1, false, true},
        {"path of no width",
         boxes + normalList + "5000,3000,0,400\r\n-1\r\n5500,3000\r\n-1\r\n20\r\n0,0\r\n", "", 66,
         true, false},
        {"screen of 10000000 rows",
         boxes + "1000,3000,3000,2200\r\n1\r\nlist\r\n600,400\r\n" + path,
         "[Arvello]\r\nxres=1024\r\nyres=10000000\r\n", 57, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh temporary folder, so files written for one case do not
        // reach the next.
        TearDown();
        SetUp();
        // An empty settings text means the case runs on a 1024 × 768 screen.
        writeFile("arvello.ini",
                  *c.settings ? c.settings : "[Arvello]\r\nxres=1024\r\nyres=768\r\n");
        writeFile("themes/Arvello/skin.ini", c.skin);
        FrontEndParts& frontEnd = start();
        // runFor(100) lets the start-up finish before the page is checked.
        runFor(100);
        const MainForm& main = frontEnd.main;
        // List labels are checked only for text styles; for snap styles only the slot count and
        // path are checked.
        const bool textList = isTextList(frontEnd.skinLayout.listStyle);
        EXPECT_EQ(frontEnd.listPage.slotCount, c.slotCount);
        if (textList) {
            EXPECT_EQ(main.listLabel(0).visible(), c.firstLabelShown);
        }
        EXPECT_EQ(main.pathLabel().visible(), c.pathShown);
        // The browser form is active in every case, so no value stalled the start.
        EXPECT_TRUE(main.active());
    }
}

TEST_F(FrontEndTest, SkinThatCannotBeFoundGivesWayToOneThatCan) {
    struct Case {
        const char* stored;
        std::vector<std::string> skinFolders; // each with a skin.ini; Arvello's folder is empty
        std::string used;
        bool reported;
    };
    // A name that is found is stored with a leading and a trailing backslash, as MySkin, \Arvello
    // and Neon/ show, and nothing is reported. A missing name falls back to Arvello when Arvello
    // has a skin.ini, otherwise to a folder that has one, here Beta rather than gamma. With no
    // skin anywhere, the stored name stays and the miss is reported.
    const Case cases[] = {
        {"\\Nope\\", {"Arvello", "Aardvark"}, "\\Arvello\\", true},
        {"MySkin", {"MySkin"}, "\\MySkin\\", false},
        {"\\Arvello", {"Arvello"}, "\\Arvello\\", false},
        {"Neon/", {"Neon"}, "\\Neon\\", false},
        {"\\Nope\\", {"gamma", "Beta"}, "\\Beta\\", true},
        {"", {"zed"}, "\\zed\\", true},
        {"\\Nope\\", {}, "\\Nope\\", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        for (const std::string& folder : c.skinFolders) {
            // A minimal skin with a known screen rectangle marks each folder as usable.
            writeFile("themes/" + folder + "/skin.ini", "10,20,30,40\r\n-1\r\n");
        }
        makeFolder("themes/Alpha"); // a folder without a skin.ini is never chosen
        // Drops the file system's cached listing so that folders made for this case are seen.
        fs.invalidateCache();
        FrontEndParts& frontEnd = create();
        frontEnd.bookKeeping.CurrentSkin = c.stored;
        // Captures standard error so the report can be checked.
        testing::internal::CaptureStderr();
        frontEnd.skin.setRes();
        const std::string errors = testing::internal::GetCapturedStderr();

        EXPECT_EQ(frontEnd.bookKeeping.CurrentSkin, c.used);
        // A report is expected exactly when the stored skin was not found.
        EXPECT_EQ(!errors.empty(), c.reported) << errors;
        if (c.reported) {
            EXPECT_NE(errors.find("\"" + skinFolderName(c.stored) + "\" not found"),
                      std::string::npos)
                << errors;
        }
        if (c.reported && c.used != c.stored) {
            EXPECT_NE(errors.find("using skin \"" + c.used + "\""), std::string::npos) << errors;
        }
        if (!c.skinFolders.empty()) {
            // When a skin was found, its screen rectangle shows it was the one read.
            expectRect(frontEnd.main.control("xscreen"), 10, 20, 30, 40);
        }
        for (const std::string& folder : c.skinFolders) {
            // Removes only the skin.ini files. The folders remain, but without a skin.ini they are
            // not chosen in later cases.
            std::filesystem::remove_all(path("themes/" + folder + "/skin.ini"));
        }
    }
}

// A skin name from the settings file that leads out of the themes folder reads nothing there:
// the skin that stands in for a missing one is used, and the player is told.
TEST_F(FrontEndTest, SkinNameThatLeavesTheThemesFolderIsRefused) {
    // A skin outside the themes folder with a different screen rectangle, so reading it would show
    // up as 1,2,3,4.
    writeFile("evilskin/skin.ini", "1,2,3,4\r\n-1\r\n");
    writeFile("themes/Arvello/skin.ini", "10,20,30,40\r\n-1\r\n");
    const struct {
        const char* stored;
        const char* refused;
    } cases[] = {
        {"\\..\\evilskin\\", "..\\evilskin"},
        {"/../evilskin/", "../evilskin"},
        {"\\..\\", ".."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        FrontEndParts& frontEnd = create();
        frontEnd.bookKeeping.CurrentSkin = c.stored;
        testing::internal::CaptureStderr();
        frontEnd.skin.setRes();
        // The first call refuses the name and stores \Arvello\, so the second call has nothing to
        // refuse, and the message is counted once.
        frontEnd.skin.setRes();
        const std::string errors = testing::internal::GetCapturedStderr();

        EXPECT_EQ(frontEnd.bookKeeping.CurrentSkin, "\\Arvello\\");
        expectRect(frontEnd.main.control("xscreen"), 10, 20, 30, 40);
        // The refused name is quoted without its leading and trailing separators.
        const std::string message =
            std::string("Refused skin name \"") + c.refused + "\": it leads out of its folder";
        // The message reaches both the desktop's messages and standard error.
        EXPECT_EQ(std::count(desktop.messages().begin(), desktop.messages().end(), message), 1);
        EXPECT_NE(errors.find(message), std::string::npos) << errors;
    }
}

TEST_F(FrontEndTest, SkinIsReadFromTheAppDirWhateverTheCurrentFolder) {
    writeFile("themes/Arvello/skin.ini", "10,20,30,40\r\n-1\r\n");
    writeFile("elsewhere/themes/Arvello/skin.ini", "1,2,3,4\r\n-1\r\n");
    FrontEndParts& frontEnd = create();
    // The current folder now holds a different skin. The 10,20,30,40 rectangle shows that the app
    // root's skin was read all the same.
    ASSERT_TRUE(fs.setCurrentDirectory(path("elsewhere")));
    frontEnd.skin.setRes();
    expectRect(frontEnd.main.control("xscreen"), 10, 20, 30, 40);
}

TEST_F(FrontEndTest, MutedSkinPlaysNoStartSound) {
    writeFile("themes/Arvello/start.mp3", std::string(100, 's'));
    FrontEndParts& frontEnd = create();
    frontEnd.bookKeeping.soundMuted = true;
    frontEnd.skin.SetTheme();
    // When muted, the player is neither started nor given a file.
    EXPECT_EQ(mpFX.playState(), media::PlayState::Stopped);
    EXPECT_TRUE(mpFX.fileName().empty());
}

} // namespace
} // namespace arv::frontend
