// A turned screen: the size the forms see, physical pixels turned back into form pixels and
// forward again, and mouse input reaching the control drawn under the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/screen_rotation.h"
#include "tests/support/fake_desktop.h"

namespace arv::ui {
namespace {

constexpr PixelSize kScreen{1024, 768};

TEST(ScreenRotationTest, DegreesOtherThanTheFourTurnsLeaveTheScreenUpright) {
    struct Case {
        long long degrees;
        ScreenRotation rotation;
    };
    const Case cases[] = {{0, ScreenRotation::Upright},  {90, ScreenRotation::Quarter},
                          {180, ScreenRotation::Half},   {270, ScreenRotation::ThreeQuarters},
                          {45, ScreenRotation::Upright}, {360, ScreenRotation::Upright},
                          {-90, ScreenRotation::Upright}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(rotationFromDegrees(c.degrees), c.rotation);
    }
}

// The top left pixel of the picture and the pixel to its right show where the picture's
// corner and its rows go on the screen, turned clockwise.
TEST(ScreenRotationTest, ThePicturesCornerAndRowsTurnClockwise) {
    struct Case {
        ScreenRotation rotation;
        PixelSize turned;
        PixelPoint corner; // where the picture's top left pixel shows
        PixelPoint next;   // where the pixel right of it shows
    };
    const Case cases[] = {
        {ScreenRotation::Upright, {1024, 768}, {0, 0}, {1, 0}},
        {ScreenRotation::Quarter, {768, 1024}, {1023, 0}, {1023, 1}},
        {ScreenRotation::Half, {1024, 768}, {1023, 767}, {1022, 767}},
        {ScreenRotation::ThreeQuarters, {768, 1024}, {0, 767}, {0, 766}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(degreesOf(c.rotation));
        EXPECT_EQ(turnedSize(c.rotation, kScreen), c.turned);
        EXPECT_EQ(toPhysicalPixel(c.rotation, kScreen, {0, 0}), c.corner);
        EXPECT_EQ(toPhysicalPixel(c.rotation, kScreen, {1, 0}), c.next);
        EXPECT_EQ(toTurnedPixel(c.rotation, kScreen, c.corner), (PixelPoint{0, 0}));
        EXPECT_EQ(toTurnedPixel(c.rotation, kScreen, c.next), (PixelPoint{1, 0}));
        const PixelPoint far{c.turned.width - 1.0, c.turned.height - 1.0};
        EXPECT_EQ(toTurnedPixel(c.rotation, kScreen, toPhysicalPixel(c.rotation, kScreen, far)),
                  far);
    }
}

class TurnedDesktopTest : public ::testing::Test, protected test::FakeDesktop {};

TEST_F(TurnedDesktopTest, FormsSeeTheTurnedSizeAndClicksReachWhatIsDrawnThere) {
    desktop.setScreenSize(kScreen.width, kScreen.height);
    desktop.setRotation(ScreenRotation::Quarter);
    EXPECT_EQ(desktop.screenWidthPixels(), 768);
    EXPECT_EQ(desktop.screenHeightPixels(), 1024);
    EXPECT_EQ(desktop.physicalScreen(), kScreen);

    Form main(desktop, "Main");
    main.coverScreen();
    main.show();
    EXPECT_EQ(main.width(), 768 * kTwipsPerPixel);
    // A label in the picture's top left corner, 100 × 20 pixels.
    Control& label = main.addControl("ll", ControlKind::Label, 0);
    label.move(0, 0, 100 * kTwipsPerPixel, 20 * kTwipsPerPixel);
    std::vector<std::string> clicks;
    label.onClick = [&] { clicks.push_back("ll"); };
    main.onClick = [&] { clicks.push_back("Main"); };

    // Turned a quarter, that corner is at the screen's top right, the label running down.
    desktop.mouseAt(MouseAction::Click, MouseButton::Left, 0, 1015, 90);
    desktop.mouseAt(MouseAction::Click, MouseButton::Left, 0, 10, 10);
    const std::vector<std::string> expected = {"ll", "Main"};
    EXPECT_EQ(clicks, expected);
}

} // namespace
} // namespace arv::ui
