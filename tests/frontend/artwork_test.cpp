// Artwork lookup for the five boxes and the thumbnails: MAME and folder searches, clones,
// placeholders, the hand-over values and the picture list fill; pictures decoded in the
// background, shown when ready and decoded ahead for the rows either side.
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "frontend/presentation/artwork.h"
#include "frontend/presentation/list_page.h"
#include "platform/ui/picture_cache.h"
#include "tests/frontend/front_end_fixture.h"

namespace arv::frontend {
namespace {

GameRecord game(std::string romName, std::string cloneOf, std::string emulator) {
    GameRecord record;
    // The description is built before romName is moved into the record; after the move, the
    // argument may no longer hold the name.
    record.description = "Title of " + romName;
    record.romName = std::move(romName);
    record.cloneOf = std::move(cloneOf);
    record.emulator = std::move(emulator);
    return record;
}

// frontEndToShow and settle are virtual, so the same test bodies run against this fixture's front
// end and against BackgroundArtworkTest's.
class ArtworkTest : public test::FrontEndTest {
protected:
    FrontEndParts& showGames(std::initializer_list<GameRecord> games, int current) {
        return showGamesOn(frontEndToShow(), games, current);
    }
    // Each game goes into directory 0's list and gets a row in the visible list, in the same
    // order, so row i is game i. P/ is the primary folder and the last of the three artwork
    // folders, searched after A/ and B/. All five boxes are switched on.
    FrontEndParts& showGamesOn(FrontEndParts& frontEnd, std::initializer_list<GameRecord> games,
                               int current) {
        ui::Control& rows = frontEnd.main.rowList();
        for (const GameRecord& record : games) {
            frontEnd.catalogue.listFor(0).append(record);
            rows.addItem(record.description);
        }
        frontEnd.browsing.selection.setRow(current);
        Catalogue& catalogue = frontEnd.catalogue;
        catalogue.primaryArtworkDir = path("P/");
        catalogue.artworkDirs = {path("A/"), path("B/"), path("P/")};
        SkinLayout& layout = frontEnd.skinLayout;
        layout.showScreen = layout.showMarquee = layout.showTitle = true;
        layout.showFlyer = layout.showCabinet = true;
        frontEnd.main.control("xscreen").move(0, 0, 3000, 3000);
        // The "sh" control holds a 10x10 picture with source "ph"; the tests expect "ph" wherever
        // a box falls back to its placeholder.
        frontEnd.main.control("sh").setPicture(std::make_shared<ui::Picture>(10, 10), "ph");
        return frontEnd;
    }
    std::string screenPicture(const FrontEndParts& frontEnd) const {
        return frontEnd.main.control("screen").pictureSource();
    }
    // A grid of thumbnails around `current` of the games named.
    FrontEndParts& showGrid(FrontEndParts& frontEnd, const std::vector<std::string>& names,
                            int current) {
        // The grid starts from an empty list; each name then becomes a MAME game that is its own
        // parent. SetListSize comes after the moves, because the slot count follows the size of
        // the listBox(0) cell.
        FrontEndParts& shown = showGamesOn(frontEnd, {}, 0);
        for (const std::string& name : names) {
            shown.catalogue.listFor(0).append(game(name, name, "MAME"));
            shown.main.rowList().addItem(name);
        }
        shown.browsing.selection.setRow(current);
        shown.skinLayout.listStyle = "snap";
        shown.main.control("Shape1").move(1000, 500, 2500, 500);
        shown.main.listBox(0).move(0, 0, 500, 500);
        shown.listPage.SetListSize();
        return shown;
    }
    // A picture that cannot be decoded is treated as missing: the placeholder of its box, or
    // the NotFound picture of a thumbnail.
    void expectUndecodablePicturesShowThePlaceholder() {
        writeFile("P/snap/zero.png", "broken");
        writeFile("themes/Arvello/NotFound.gif", "gif");
        // The file exists, so lookup finds it, but the decoder is told to fail on it; only
        // decoding can make it count as missing.
        decoder.failing.insert(path("P/snap/zero.png"));
        FrontEndParts& frontEnd = showGames({game("zero", "zero", "MAME")}, 0);
        frontEnd.artwork.cabRefresh();
        // In ArtworkTest, settle does nothing. In BackgroundArtworkTest, it lets the failed decode
        // arrive before the check.
        settle();
        EXPECT_EQ(screenPicture(frontEnd), "ph");
        EXPECT_TRUE(frontEnd.main.control("screen").visible());

        // The same game is now shown as a thumbnail. The NotFound picture is found under the theme
        // folder, with a backslash-separated path.
        frontEnd.skinLayout.listStyle = "snap";
        frontEnd.main.control("Shape1").move(0, 0, 500, 500);
        frontEnd.main.listBox(0).move(0, 0, 500, 500);
        frontEnd.listPage.SetListSize();
        frontEnd.listPage.RefreshList();
        settle();
        const ui::Control& thumbnail = frontEnd.main.listPicture(0);
        EXPECT_TRUE(thumbnail.visible());
        EXPECT_EQ(thumbnail.pictureSource(), root() + "themes\\Arvello\\NotFound.gif");
    }

    virtual FrontEndParts& frontEndToShow() { return create(); }
    // Lets the pictures decoded elsewhere arrive.
    virtual void settle() {}
};

// The front end on a desktop whose pictures are decoded on a thread of their own, as on a real
// clock; its loop hands them over.
class BackgroundArtworkTest : public ArtworkTest {
protected:
    // Background decoding is switched on and the loop is given the picture cache as background
    // work, so running the loop hands over whatever has been decoded.
    void SetUp() override {
        ArtworkTest::SetUp();
        pictures.decodeInBackground(1);
        backgroundDesktop.setScreenSize(1024, 768);
        backgroundLoop.setBackgroundWork(&pictures);
    }
    // The previous front end is destroyed before the next one is built, so only one exists at a
    // time; the returned reference is valid until the next call.
    FrontEndParts& frontEndToShow() override {
        m_shown.reset();
        m_shown = std::make_unique<FrontEnd>(backgroundServices, root());
        FrontEndParts& parts = test::partsOf(*m_shown);
        parts.settings.ThemesDir = root() + "themes";
        return parts;
    }
    // Runs the loop up to the clock's current time, handing over the pictures decoded so far.
    void settle() override { backgroundLoop.runUntil(clock.now()); }

    // Members are initialised in declaration order, and each one below takes the ones above it:
    // the cache goes into the desktop, the desktop into the loop, and the loop into the viewers
    // and the services.
    ui::PictureCache pictures{decoder, fs};
    ui::Desktop backgroundDesktop{clock, measurer, pictures};
    ui::EventLoop backgroundLoop{backgroundDesktop, clock};
    ui::ScreenTrackingDisplay backgroundScreen{display, backgroundDesktop};
    media::ClockViewerFactory backgroundViewers{
        backgroundLoop, probe, [this](const std::string& p) { return fs.resolve(p); }};
    FrontEndServices backgroundServices{.fs = fs,
                                        .processRunner = processRunner,
                                        .desktop = backgroundDesktop,
                                        .loop = backgroundLoop,
                                        .display = backgroundScreen,
                                        .joystick = joystick,
                                        .mpBg = mpBg,
                                        .mpFX = mpFX,
                                        .mpIntro = mpIntro,
                                        .power = power,
                                        .keyChords = keyChords,
                                        .viewers = backgroundViewers,
                                        .calendar = calendar};

private:
    // Declared last, so it is destroyed first, before the services and desktop it was built on.
    std::unique_ptr<FrontEnd> m_shown;
};

// What the scene shows of each control of a form; a hidden control shows no picture.
using ControlLook = std::tuple<std::string, int, bool, double, double, double, double, std::string>;

// One tuple per control, in the form's order: name, index (or -1 when there is none), visibility,
// the four edges, and the picture source. The source is blank for hidden controls, so a leftover
// picture on a hidden control does not make two forms differ.
std::vector<ControlLook> looksOf(const ui::Form& form) {
    std::vector<ControlLook> looks;
    for (const auto& control : form.controls()) {
        looks.emplace_back(control->name(), control->index().value_or(-1), control->visible(),
                           control->left(), control->top(), control->width(), control->height(),
                           control->visible() ? control->pictureSource() : "");
    }
    return looks;
}

// A skin whose thumbnail cell has no width or height gets no picture drawn as a speck.
TEST_F(ArtworkTest, ThumbnailCellSizedToNothingShowsNothing) {
    writeFile("P/snap/zero.png", "png");
    // Two cells are tried, one with a negative width and one with a zero height.
    for (const auto& [width, height] : {std::pair{-500.0, 500.0}, std::pair{500.0, 0.0}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        FrontEndParts& frontEnd = showGames({game("zero", "zero", "MAME")}, 0);
        frontEnd.skinLayout.listStyle = "snap";
        frontEnd.main.control("Shape1").move(0, 0, 500, 500);
        frontEnd.main.listBox(0).move(0, 0, width, height);
        frontEnd.listPage.SetListSize();
        frontEnd.listPage.RefreshList();
        settle();
        // One slot is still laid out, but its picture stays hidden.
        EXPECT_EQ(frontEnd.listPage.slotCount, 1);
        EXPECT_FALSE(frontEnd.main.listPicture(0).visible());
    }
}

TEST_F(ArtworkTest, MameGamesUseThePrimaryFolderAndTheParentsPngOnly) {
    writeFile("P/snap/puckman.png", "png");
    writeFile("P/snap/galaxian.jpg", "jpg");
    struct Case {
        GameRecord record;
        std::string expectedPicture;
    };
    // pacmanf is a clone and finds its parent's puckman.png, and "mame" matches without regard to
    // case. galaxian has only a jpg, which a MAME game does not use, and mspacman has nothing, so
    // both fall back to "ph". snapArtRoot is P/ every time.
    const Case cases[] = {
        {game("pacmanf", "puckman", "MAME"), path("P/snap/puckman.png")},
        {game("puckman", "puckman", "mame"), path("P/snap/puckman.png")},
        {game("galaxian", "galaxian", "MAME"), "ph"},
        {game("mspacman", "mspacman", "MAME"), "ph"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.romName);
        FrontEndParts& frontEnd = showGames({c.record}, 0);
        frontEnd.artwork.cabRefresh();
        EXPECT_EQ(screenPicture(frontEnd), c.expectedPicture);
        EXPECT_TRUE(frontEnd.main.control("screen").visible());
        EXPECT_EQ(frontEnd.previewHandOver.snapArtRoot, path("P/"));
    }
}

// A list file's set name must not reach a picture beside the artwork folders, and the player
// is told once however often the row is shown.
TEST_F(ArtworkTest, SetNamesThatLeaveTheirFolderAreRefusedOnce) {
    // Files sit one level above the snap folders, so a name that escaped its folder would find
    // them.
    writeFile("P/outside.png", "png");
    writeFile("A/outside.png", "png");
    makeFolder("P/snap");
    makeFolder("A/snap");
    struct Case {
        GameRecord record;
        std::string refused;
    };
    // The refused name is the one that lookup uses. For MAME games that is the parent (cloneOf),
    // as the second case shows with a harmless "nosuch" rom name; for Frotz it is the rom name.
    // Both separators are checked.
    const Case cases[] = {
        {game("../outside", "../outside", "MAME"), "../outside"},
        {game("nosuch", "..\\outside", "MAME"), "..\\outside"},
        {game("./../outside", "nosuch", "Frotz"), "./../outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.romName + " of " + c.record.cloneOf);
        FrontEndParts& frontEnd = showGames({c.record}, 0);
        frontEnd.artwork.cabRefresh();
        // The second refresh must not repeat the message; the count below has to stay 1.
        frontEnd.artwork.cabRefresh();
        EXPECT_EQ(screenPicture(frontEnd), "ph");
        EXPECT_EQ(frontEnd.previewHandOver.snapFileName, "");
        EXPECT_EQ(frontEnd.artwork.highlightedArtworkPath("snap"), std::nullopt);
        const std::string message =
            "Refused set name \"" + c.refused + "\": it leads out of its folder";
        EXPECT_EQ(std::count(desktop.messages().begin(), desktop.messages().end(), message), 1);
    }
}

// An empty directory has no game: its boxes show the placeholders, not the last game's pictures.
TEST_F(ArtworkTest, AnEmptyDirectoryShowsThePlaceholders) {
    writeFile("P/snap/puckman.png", "png");
    FrontEndParts& frontEnd = showGames({game("puckman", "puckman", "MAME")}, 0);
    frontEnd.artwork.cabRefresh();
    ASSERT_EQ(screenPicture(frontEnd), path("P/snap/puckman.png"));
    // Directory 1's list is requested without any games appended, so the highlighted row of
    // directory 1 has no game.
    frontEnd.catalogue.listFor(1);
    frontEnd.browsing.selection.setDirectory(1);
    ui::Control& rows = frontEnd.main.rowList();
    rows.clearItems();
    rows.addItem("No Games Available");
    frontEnd.browsing.selection.setRow(0);
    frontEnd.artwork.cabRefresh();
    EXPECT_EQ(screenPicture(frontEnd), "ph");
    EXPECT_TRUE(frontEnd.main.control("screen").visible());
    EXPECT_EQ(frontEnd.previewHandOver.snapFileName, "");
}

TEST_F(ArtworkTest, OtherEmulatorsReuseTheFirstFolderThatHeldAPicture) {
    // A/ has nothing and B/ has zork.jpg, so B/ becomes the folder for every box. The hand-over
    // names B/marquees/ and zork.png even though that marquee file does not exist.
    writeFile("B/snap/zork.jpg", "jpg");
    FrontEndParts& frontEnd = showGames({game("zork", "zork", "Frotz")}, 0);
    frontEnd.artwork.cabRefresh();
    EXPECT_EQ(screenPicture(frontEnd), path("B/snap/zork.jpg"));
    EXPECT_EQ(frontEnd.previewHandOver.snapArtRoot, path("B/"));
    EXPECT_EQ(frontEnd.previewHandOver.snapFileName, "zork.jpg");
    EXPECT_EQ(frontEnd.previewHandOver.marqueeFolder, path("B/marquees/"));
    EXPECT_EQ(frontEnd.previewHandOver.marqueeFileName, "zork.png");
    EXPECT_EQ(frontEnd.main.control("flyer").pictureSource(), "")
        << "B/flyers/zork.png is missing and the flyer has no placeholder loaded";
}

// A Custom row names its program by path: its pictures go by the program's file name, and a
// name that would still leave the folder finds nothing, without a message.
TEST_F(ArtworkTest, CustomProgramsFindTheirArtworkByTheProgramsFileName) {
    writeFile("B/snap/musicbox.png", "png");
    writeFile("B/outside.png", "png");
    struct Case {
        GameRecord record;
        std::string expected;
    };
    // The picture name is the last part of the rom path, split on '/' or '\\'. "programs/.." ends
    // in "..", which finds nothing; this refusal produces no message, which the check after the
    // loop confirms.
    const Case cases[] = {
        {game("/opt/arcade/programs/musicbox", "musicbox", "Custom"), path("B/snap/musicbox.png")},
        {game("programs\\musicbox", "programs\\musicbox", "Custom"), path("B/snap/musicbox.png")},
        {game("programs/..", "..", "Custom"), "ph"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.romName);
        FrontEndParts& frontEnd = showGames({c.record}, 0);
        frontEnd.artwork.cabRefresh();
        EXPECT_EQ(screenPicture(frontEnd), c.expected);
    }
    EXPECT_TRUE(desktop.messages().empty());
}

TEST_F(ArtworkTest, NoArtworkAnywhereEndsAtTheLastFolder) {
    FrontEndParts& frontEnd = showGames({game("zork", "zork", "Frotz")}, 0);
    frontEnd.artwork.cabRefresh();
    // The folder search runs through A/, B/ and P/ and, finding nothing, stops at the last one,
    // P/.
    EXPECT_EQ(frontEnd.previewHandOver.snapArtRoot, path("P/"));
    EXPECT_EQ(screenPicture(frontEnd), "ph");
}

TEST_F(ArtworkTest, UnusedScreenshotBoxIsNotProbed) {
    FrontEndParts& frontEnd = showGames({game("zork", "zork", "Frotz")}, 0);
    frontEnd.skinLayout.showScreen = false;
    frontEnd.skinLayout.show3dCabinet = false;
    // The screenshot box and the 3D cabinet are both off, so the earlier snapArtRoot must survive
    // the refresh untouched.
    frontEnd.previewHandOver.snapArtRoot = "earlier";
    frontEnd.artwork.cabRefresh();
    EXPECT_EQ(frontEnd.previewHandOver.snapArtRoot, "earlier");
    EXPECT_FALSE(frontEnd.main.control("screen").visible());
}

TEST_F(ArtworkTest, PictureListFillsSlotsAroundTheHighlightedRow) {
    writeFile("P/snap/one.png", "png");
    writeFile("themes/Arvello/NotFound.gif", "gif");
    struct Case {
        int rows;
        bool lastSlotShown;
    };
    // Row 1 is highlighted, and slot k shows row k - 1. Slot 0 would show row -1 and stays hidden.
    // Slot 2 shows "one". Slot 1 shows "zero", which has no file, so it gets NotFound stretched.
    // Slot 4 shows "three" only when there are 4 rows.
    for (const Case& c : {Case{4, true}, Case{3, false}}) {
        SCOPED_TRACE(c.rows);
        const char* names[] = {"zero", "one", "two", "three"};
        FrontEndParts& shown = showGames({}, 0);
        for (int row = 0; row < c.rows; ++row) {
            shown.catalogue.listFor(0).append(game(names[row], names[row], "MAME"));
            shown.main.rowList().addItem(names[row]);
        }
        shown.browsing.selection.setRow(1);
        shown.skinLayout.listStyle = "snap";
        shown.main.control("Shape1").move(1000, 500, 2500, 500);
        shown.main.listBox(0).move(0, 0, 500, 500);
        shown.listPage.SetListSize();
        // Slot 4 starts with a picture named "old", so the 3-row case checks that the picture is
        // cleared, not just hidden.
        shown.main.listPicture(4).setPicture(std::make_shared<ui::Picture>(1, 1), "old");
        shown.listPage.RefreshList();

        const MainForm& main = shown.main;
        EXPECT_FALSE(main.listPicture(0).visible());
        EXPECT_EQ(main.listPicture(2).pictureSource(), path("P/snap/one.png"));
        EXPECT_EQ(main.listPicture(1).pictureSource(), root() + "themes\\Arvello\\NotFound.gif");
        EXPECT_TRUE(main.listPicture(1).stretch());
        EXPECT_EQ(main.listPicture(4).visible(), c.lastSlotShown);
        EXPECT_EQ(main.listPicture(4).pictureSource().empty(), !c.lastSlotShown);
        EXPECT_EQ(main.pathLabel().text(), "one");
        // The frame's border, 5 pixels wide, lies just outside the picture and above it.
        const ui::Control& frame = main.highlightFrame();
        const ui::Control& framed = main.listPicture(2);
        // The offsets are in the form's units: 75 on each side, so 150 in total across the width
        // or height.
        EXPECT_EQ(frame.left(), framed.left() - 75);
        EXPECT_EQ(frame.top(), framed.top() - 75);
        EXPECT_EQ(frame.width(), framed.width() + 150);
        EXPECT_EQ(frame.height(), framed.height() + 150);
        EXPECT_GT(frame.z(), framed.z());
        EXPECT_TRUE(frame.visible());
    }
}

TEST_F(ArtworkTest, UndecodablePicturesShowThePlaceholder) {
    expectUndecodablePicturesShowThePlaceholder();
}

TEST_F(BackgroundArtworkTest, UndecodablePicturesShowThePlaceholder) {
    expectUndecodablePicturesShowThePlaceholder();
}

// Until its own picture is decoded a box keeps the one it shows, or the placeholder when it
// shows none; the rows either side are decoded ahead, so a one-row step finds them ready.
TEST_F(BackgroundArtworkTest, BoxesKeepTheirPictureUntilTheNewOneIsReady) {
    for (const char* name : {"zero", "one", "two", "three"}) {
        // Each file's content is its own name, so the four pictures differ.
        writeFile(std::string("P/snap/") + name + ".png", name);
    }
    FrontEndParts& frontEnd =
        showGames({game("zero", "zero", "MAME"), game("one", "one", "MAME"),
                   game("two", "two", "MAME"), game("three", "three", "MAME")},
                  0);
    frontEnd.artwork.cabRefresh();
    // Nothing has been decoded yet, so the box shows its placeholder while it waits.
    EXPECT_EQ(screenPicture(frontEnd), "ph");
    EXPECT_TRUE(frontEnd.artwork.waitingForPictures());
    settle();
    EXPECT_EQ(screenPicture(frontEnd), path("P/snap/zero.png"));
    EXPECT_FALSE(frontEnd.artwork.waitingForPictures());

    // Row 3 is not next to row 0, so it was not decoded ahead. The box keeps zero.png until settle
    // delivers three.png.
    frontEnd.browsing.selection.setRow(3);
    frontEnd.artwork.cabRefresh();
    EXPECT_EQ(screenPicture(frontEnd), path("P/snap/zero.png"));
    settle();
    EXPECT_EQ(screenPicture(frontEnd), path("P/snap/three.png"));

    // Row 2 sits beside row 3 and was decoded ahead during the last settle, so it shows at once
    // with nothing left to wait for.
    frontEnd.browsing.selection.setRow(2);
    frontEnd.artwork.cabRefresh();
    EXPECT_FALSE(frontEnd.artwork.waitingForPictures()) << "decoded ahead";
    EXPECT_EQ(screenPicture(frontEnd), path("P/snap/two.png"));
}

// Once the pictures have arrived, boxes, thumbnails, stand-ins and the frame are where
// decoding on the spot puts them.
TEST_F(BackgroundArtworkTest, ArrivedPicturesShowAsOnTheSpot) {
    const std::vector<std::string> names = {"zero", "one", "two", "three", "four", "five"};
    for (const std::string& name : names) {
        if (name != "three") {
            writeFile("P/snap/" + name + ".png", name);
        }
    }
    writeFile("themes/Arvello/NotFound.gif", "gif");
    const auto scroll = [&](FrontEndParts& frontEnd) {
        for (const int row : {2, 3, 5, 0}) {
            frontEnd.browsing.selection.setRow(row);
            frontEnd.listPage.RefreshList();
            frontEnd.artwork.cabRefresh();
        }
    };
    // The background front end is scrolled and settled once. It is then compared against a front
    // end from create(), which decodes on the spot, after the same steps.
    FrontEndParts& inBackground = showGrid(frontEndToShow(), names, 1);
    scroll(inBackground);
    settle();
    FrontEndParts& onTheSpot = showGrid(create(), names, 1);
    scroll(onTheSpot);
    const std::vector<ControlLook> expected = looksOf(onTheSpot.main);
    const std::vector<ControlLook> shown = looksOf(inBackground.main);
    ASSERT_EQ(shown.size(), expected.size());
    // Comparing control by control makes any failure name the control that differs.
    for (std::size_t control = 0; control < shown.size(); ++control) {
        EXPECT_EQ(shown[control], expected[control]);
    }
}

TEST(ArtworkKindsTest, ClicksAndThumbnailFolders) {
    // Screenshot, marquee, flyer and cabinet boxes each have a zoom page; Title has none.
    // "titlesnap" maps to the titles/ folder, while "Snap" maps to no folder.
    EXPECT_EQ(zoomPageFor(Artwork::Kind::Screenshot), 6);
    EXPECT_EQ(zoomPageFor(Artwork::Kind::Marquee), 3);
    EXPECT_EQ(zoomPageFor(Artwork::Kind::Flyer), 4);
    EXPECT_EQ(zoomPageFor(Artwork::Kind::Cabinet), 5);
    EXPECT_EQ(zoomPageFor(Artwork::Kind::Title), std::nullopt);
    EXPECT_EQ(thumbnailFolderFor("titlesnap"), "titles/");
    EXPECT_EQ(thumbnailFolderFor("Snap"), std::nullopt);
}

} // namespace
} // namespace arv::frontend
