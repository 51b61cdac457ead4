// The picture loader: proportional fitting, the placeholder for missing artwork, failures in
// the front end and errors handed back in the screensaver.
#include "shared/ui/load_png.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/paths.h"
#include "platform/posix/posix_file_system.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "tests/support/fake_graphics.h"
#include "tests/support/temp_folder.h"

namespace arv {
namespace {

// Pictures of chosen pixel sizes by file name (default 10 × 10); chosen names fail to decode.
class ChosenPictureDecoder final : public ui::PictureDecoder {
public:
    // Every decode is counted. The file name alone, without its folder, picks failure first, then
    // a chosen size, else 10 × 10.
    std::shared_ptr<const ui::Picture> loadPicture(const std::string& hostPath,
                                                   std::string* error) override {
        ++calls;
        const std::string name = fileNameOf(hostPath);
        if (failing.contains(name)) {
            if (error) {
                *error = "cannot decode " + name;
            }
            return nullptr;
        }
        const auto size = sizes.find(name);
        return size == sizes.end()
                   ? std::make_shared<ui::Picture>(10, 10)
                   : std::make_shared<ui::Picture>(size->second.first, size->second.second);
    }

    // The requested box is recorded before delegating, so `calls` counts decodes through either
    // entry point.
    std::shared_ptr<const ui::Picture>
    loadPictureFor(const std::string& hostPath, ui::PixelSize box, std::string* error) override {
        boxes.push_back(box);
        return loadPicture(hostPath, error);
    }

    std::map<std::string, std::pair<int, int>> sizes;
    std::set<std::string> failing;
    std::vector<ui::PixelSize> boxes;
    int calls = 0;
};

// The form is 12000 × 9000 twips unless a test changes it.
class LoadPngTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        form.setWidth(12000);
        form.setHeight(9000);
    }

    // An image already showing an old picture, to tell what a call keeps.
    ui::Control& imageWithOldPicture(const std::string& name) {
        ui::Control& image = form.addControl(name, ui::ControlKind::Image);
        // Position 1, 2, size 3 × 4 and the 5 × 5 picture named old.png let a test tell whether a
        // call moved or replaced anything.
        image.setPicture(std::make_shared<ui::Picture>(5, 5), "old.png");
        image.move(1, 2, 3, 4);
        return image;
    }

    ui::VirtualClock clock;
    test::FakeTextMeasurer measurer;
    ChosenPictureDecoder decoder;
    // Desktop takes the clock, measurer and decoder declared above it, and the form takes the
    // desktop; members are built in declaration order, so that order matters.
    ui::Desktop desktop{clock, measurer, decoder};
    ui::Form form{desktop, "Main"};
    PosixFileSystem fs;
};

TEST_F(LoadPngTest, FitsThePictureIntoTheBoxCentred) {
    struct Case {
        const char* file;
        int pictureWidth;
        int pictureHeight;
        FitBox box;
        ui::Twips left;
        ui::Twips top;
        ui::Twips width;
        ui::Twips height;
    };
    // FitBox reads height, width, top, left. Wide: 300 × 100 into 200 × 200 at top 1000, left 2000
    // fills the width, becoming 200 × 66.67 with top 1000 + (200 − 66.67)/2 = 1066.67. Square into
    // height 200, width 400 at left 100 becomes 200 × 200 at left 100 + 100 = 200. Tall 100 × 300
    // in 300 × 300 sits at left 100. GIF behaves like PNG whatever its case.
    const Case cases[] = {
        {"wide.png",
         300,
         100,
         {200, 200, 1000, 2000},
         2000,
         1000 + (200 - 200.0 / 3) / 2,
         200,
         200.0 / 3},
        {"square.jpg", 10, 10, {300, 300, 0, 0}, 0, 0, 300, 300},
        {"square.png", 10, 10, {200, 400, 50, 100}, 200, 50, 200, 200},
        {"tall.png", 100, 300, {300, 300, 0, 0}, 100, 0, 100, 300},
        {"anim.gif",
         300,
         100,
         {200, 200, 1000, 2000},
         2000,
         1000 + (200 - 200.0 / 3) / 2,
         200,
         200.0 / 3},
        {"ANIM.GIF",
         300,
         100,
         {200, 200, 1000, 2000},
         2000,
         1000 + (200 - 200.0 / 3) / 2,
         200,
         200.0 / 3},
    };
    PictureLoader loader(fs, LoadMode::FrontEnd);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        writeFile(c.file, "x");
        decoder.sizes[c.file] = {c.pictureWidth, c.pictureHeight};
        ui::Control& image = imageWithOldPicture(c.file);
        // Hiding it first shows that a successful load makes the image visible.
        image.setVisible(false);

        const std::string path = root() + c.file;
        EXPECT_TRUE(loader.LoadPng(path, image, c.box.height, c.box.width, c.box.top, c.box.left));

        EXPECT_TRUE(loader.pictureFound());
        EXPECT_TRUE(image.visible());
        EXPECT_TRUE(image.stretch());
        EXPECT_EQ(image.pictureSource(), path);
        EXPECT_DOUBLE_EQ(image.left(), c.left);
        EXPECT_DOUBLE_EQ(image.top(), c.top);
        EXPECT_DOUBLE_EQ(image.width(), c.width);
        EXPECT_DOUBLE_EQ(image.height(), c.height);
    }
    // One decode per case: nothing is decoded twice or skipped.
    EXPECT_EQ(decoder.calls, static_cast<int>(std::size(cases)));
}

// Missing artwork shows the placeholder of its kind, which the skin fitted into a box at the
// form's right edge; it lands where fitting the placeholder into this box would put it.
TEST_F(LoadPngTest, MissingArtworkShowsThePlaceholderOfItsKind) {
    PictureLoader loader(fs, LoadMode::FrontEnd);
    // Each kind's 20 × 10 placeholder is loaded into its own control, fitted into a 400 × 300 box
    // at the form's right edge, then hidden.
    for (const char* placeholder : {"sh", "tsh", "mh", "fh", "ch"}) {
        const std::string file = std::string(placeholder) + "32.jpg";
        writeFile(file, "x");
        decoder.sizes[file] = {20, 10};
        ui::Control& image = form.addControl(placeholder, ui::ControlKind::Image);
        loader.LoadPng(path(file), image, 300, 400, 0, form.width());
        image.setVisible(false);
    }
    struct Case {
        const char* image;
        bool usePlaceholder;
        std::string expectedSource; // "" when the old picture stays
    };
    const Case cases[] = {
        {"screen", true, path("sh32.jpg")},
        {"tscreen", true, path("tsh32.jpg")},
        {"marquee", true, path("mh32.jpg")},
        {"flyer", true, path("fh32.jpg")},
        {"cabinet", true, path("ch32.jpg")},
        {"screen", false, ""},
        {"logo", true, ""},
        {"preview", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.image) + (c.usePlaceholder ? " with placeholder" : ""));
        form.removeControl(c.image);
        ui::Control& image = imageWithOldPicture(c.image);
        image.setVisible(false);
        loader.setUsePlaceholder(c.usePlaceholder);

        // Through the screen's placeholder, 20 × 10 into width 400, height 300 at top 500, left
        // 1000 becomes 400 × 200 at top 500 + (300 − 200)/2 = 550. The same fit applies to
        // tscreen, marquee, flyer and cabinet.
        loader.LoadPng(path("missing.png"), image, 300, 400, 500, 1000);

        EXPECT_FALSE(loader.pictureFound());
        EXPECT_TRUE(image.visible());
        // With placeholders off, or for logo and preview, which have none, the old picture keeps
        // its place and is still shown.
        if (c.expectedSource.empty()) {
            EXPECT_EQ(image.pictureSource(), "old.png");
            EXPECT_DOUBLE_EQ(image.left(), 1);
            EXPECT_DOUBLE_EQ(image.width(), 3);
            continue;
        }
        EXPECT_EQ(image.pictureSource(), c.expectedSource);
        EXPECT_TRUE(image.stretch());
        EXPECT_DOUBLE_EQ(image.left(), 1000);
        EXPECT_DOUBLE_EQ(image.top(), 500 + 50);
        EXPECT_DOUBLE_EQ(image.width(), 400);
        EXPECT_DOUBLE_EQ(image.height(), 200);
    }
}

TEST_F(LoadPngTest, FailuresHideAndEmptyTheImage) {
    writeFile("photo.jpeg", "x");
    writeFile("broken.png", "x");
    writeFile("abc", "x");
    decoder.failing.insert("broken.png");
    struct Case {
        std::string path;
        bool pictureFoundAfter; // the earlier call left it false
    };
    // A present .jpeg, a file without an extension and the short path "ab" leave pictureFound
    // false. An existing PNG that fails to decode sets it true; all four hide and empty the image.
    const Case cases[] = {
        {path("photo.jpeg"), false},
        {path("abc"), false},
        {"ab", false},
        {path("broken.png"), true},
    };
    PictureLoader loader(fs, LoadMode::FrontEnd);
    loader.setUsePlaceholder(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ui::Control& image = imageWithOldPicture("screen");
        // A missing file first sets pictureFound to false, so the second call's effect on it can
        // be seen.
        loader.LoadPng(path("missing.png"), image, 100, 100, 0, 0);
        ASSERT_FALSE(loader.pictureFound());

        loader.LoadPng(c.path, image, 100, 100, 0, 0);

        EXPECT_EQ(loader.pictureFound(), c.pictureFoundAfter);
        EXPECT_FALSE(image.visible());
        EXPECT_EQ(image.picture(), nullptr);
        EXPECT_EQ(image.pictureSource(), "");
        form.removeControl("screen");
    }
}

// A damaged file stands where a missing one would: the placeholder of its kind, or for other
// images nothing; its file is named once however often it is shown.
TEST_F(LoadPngTest, UndecodablePictureShowsThePlaceholderAndIsNamedOnce) {
    writeFile("sh32.jpg", "x");
    writeFile("broken.png", "x");
    decoder.failing.insert("broken.png");
    decoder.sizes["sh32.jpg"] = {20, 10};
    std::ostringstream errors;
    // Decode errors go to this stream in front-end mode instead of being returned.
    PictureLoader loader(fs, LoadMode::FrontEnd, errors);
    ui::Control& placeholder = form.addControl("sh", ui::ControlKind::Image);
    // The 20 × 10 screen placeholder is fitted at the right edge, so a broken screen picture can
    // take its place.
    loader.LoadPng(path("sh32.jpg"), placeholder, 300, 400, 0, form.width());
    struct Case {
        const char* image;
        bool usePlaceholder;
        std::string expectedSource; // "" when the image is hidden and emptied
    };
    const Case cases[] = {
        {"screen", true, path("sh32.jpg")},
        {"screen", false, ""},
        {"list", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.image) + (c.usePlaceholder ? " with placeholder" : ""));
        ui::Control& image = imageWithOldPicture(c.image);
        loader.setUsePlaceholder(c.usePlaceholder);

        // The front end reports failure yet sets pictureFound, since the file exists. With
        // placeholders on, the screen shows sh32.jpg fitted as for a missing file: top 550, width
        // 400.
        EXPECT_FALSE(loader.LoadPng(path("broken.png"), image, 300, 400, 500, 1000));

        EXPECT_TRUE(loader.pictureFound());
        EXPECT_EQ(image.pictureSource(), c.expectedSource);
        EXPECT_EQ(image.visible(), !c.expectedSource.empty());
        if (!c.expectedSource.empty()) {
            EXPECT_DOUBLE_EQ(image.top(), 500 + 50);
            EXPECT_DOUBLE_EQ(image.width(), 400);
        }
        form.removeControl(c.image);
    }
    const std::string text = errors.str();
    EXPECT_NE(text.find(path("broken.png")), std::string::npos) << text;
    // Three showings of broken.png leave exactly one line naming it.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << "one line for three showings\n"
                                                             << text;
}

// The decoder hears the box's size on the screen, so it can keep no more pixels than are shown;
// a form still on the design canvas will be drawn at the screen's size.
TEST_F(LoadPngTest, DecoderIsToldTheSizeThePictureIsDrawnAt) {
    writeFile("a.png", "x");
    PictureLoader loader(fs, LoadMode::FrontEnd);
    // Both sides scale by screen width over form width. At 18000 twips for 1200 pixels, the 300 ×
    // 150 twip box is 20 × 10 pixels; at 9000 twips it is 40 × 20.
    desktop.setScreenSize(1200, 900);
    struct Case {
        ui::Twips formWidth;
        ui::PixelSize box;
    };
    const Case cases[] = {
        {18000, {20, 10}},
        {9000, {40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formWidth);
        form.setWidth(c.formWidth);
        decoder.boxes.clear();
        ui::Control& image = form.addControl("screen", ui::ControlKind::Image);
        loader.LoadPng(path("a.png"), image, 150, 300, 0, 0);
        // Exactly one box per load shows the decoder was asked once, through the sized entry
        // point.
        EXPECT_EQ(decoder.boxes, std::vector<ui::PixelSize>{c.box});
        form.removeControl("screen");
    }
}

TEST_F(LoadPngTest, ScreensaverReturnsErrorsAndHasNoPlaceholder) {
    writeFile("broken.png", "x");
    writeFile("photo.jpeg", "x");
    decoder.failing.insert("broken.png");
    // A screen placeholder control exists, yet the screensaver must not use it, even with
    // placeholders switched on.
    form.addControl("sh", ui::ControlKind::Image).setPicture(nullptr, "sh32.jpg");
    PictureLoader loader(fs, LoadMode::Screensaver);
    loader.setUsePlaceholder(true);
    struct Case {
        std::string path;
        bool loaded;
        bool visibleAfter;
    };
    // A missing file counts as loaded with no error, and the old picture stays shown. An
    // undecodable PNG and a .jpeg fail and hide the image, while "ab" fails but leaves it visible.
    const Case cases[] = {
        {path("missing.png"), true, true},
        {path("broken.png"), false, false},
        {path("photo.jpeg"), false, false},
        {"ab", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ui::Control& image = imageWithOldPicture("screen");
        std::string error;

        EXPECT_EQ(loader.LoadPng(c.path, image, 100, 100, 0, 0, &error), c.loaded);

        // An error is given exactly when the call returns false.
        EXPECT_EQ(error.empty(), c.loaded);
        // The old source remains in every case, unlike the front end, which empties the image on
        // failure.
        EXPECT_EQ(image.pictureSource(), "old.png");
        EXPECT_EQ(image.visible(), c.visibleAfter);
        form.removeControl("screen");
    }
}

} // namespace
} // namespace arv
