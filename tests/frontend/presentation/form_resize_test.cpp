// Form scaling: factors from the recorded size, the scaling tag, the text fit and the first
// call that records instead of scaling.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "frontend/presentation/form_resize.h"
#include "platform/ui/clock.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "tests/support/fake_graphics.h"

namespace arv {
namespace {

// The design canvas in twips; SetUp puts the form at this size, so the factors a test expects are
// the new form size over these.
constexpr ui::Twips kCanvasWidth = 7680;
constexpr ui::Twips kCanvasHeight = 5760;

// Text 25 twips high per point of font size, so a test picks the text height by font size.
class SizedTextMeasurer final : public ui::TextMeasurer {
public:
    // Width is 100 twips per character; "Pac" at 12 points measures 300 high, at 6 points 150.
    ui::TextExtent measureText(const ui::FontSpec& font, std::string_view text) override {
        return {100.0 * static_cast<double>(text.size()), 25.0 * font.size};
    }
};

struct Geometry {
    ui::Twips left;
    ui::Twips top;
    ui::Twips width;
    ui::Twips height;
};

// Measures are compared as doubles, so fractional results such as 1687.5 must come out as
// computed.
void expectGeometry(const ui::Control& control, const Geometry& expected) {
    EXPECT_DOUBLE_EQ(control.left(), expected.left);
    EXPECT_DOUBLE_EQ(control.top(), expected.top);
    EXPECT_DOUBLE_EQ(control.width(), expected.width);
    EXPECT_DOUBLE_EQ(control.height(), expected.height);
}

class FormResizeTest : public ::testing::Test {
protected:
    // setSourceForm only names the form; controls are recorded by ReInitialize, or by the first
    // ScaleControls when there is no record.
    void SetUp() override {
        form.move(0, 0, kCanvasWidth, kCanvasHeight);
        resize.setSourceForm(form);
    }

    ui::Control& addShape(const std::string& name, const Geometry& at) {
        ui::Control& control = form.addControl(name, ui::ControlKind::Shape);
        control.move(at.left, at.top, at.width, at.height);
        return control;
    }

    ui::VirtualClock clock;
    SizedTextMeasurer measurer;
    test::FakePictureDecoder decoder;
    ui::Desktop desktop{clock, measurer, decoder};
    ui::Form form{desktop, "Main"};
    clsFormResize resize;
};

// The start-up driver sets height, then width; each raises a resize that scales from the
// record, so the two events end where one would.
TEST_F(FormResizeTest, ResizeEventsScaleEveryControlFromTheRecord) {
    ui::Control& box = addShape("xscreen", {0, 1080, 972, 492});
    resize.ReInitialize();
    form.onResize = [this] { resize.ScaleControls(); };

    // Both sizes grow by 9000/5760 = 12000/7680 = 1.5625: 1080 becomes 1687.5, 972 becomes 1518.75
    // and 492 becomes 768.75. After setHeight alone the width factor is still 1, and setWidth's
    // event rescales from the record, not from that first result.
    form.setHeight(9000);
    form.setWidth(12000);
    expectGeometry(box, {0, 1687.5, 1518.75, 768.75});

    // Back at the canvas size every measure returns exactly to its recorded value.
    form.move(0, 0, kCanvasWidth, kCanvasHeight);
    expectGeometry(box, {0, 1080, 972, 492});
}

TEST_F(FormResizeTest, TagLimitsWhichMeasuresAreScaled) {
    struct Case {
        const char* tag;
        Geometry expected;
    };
    // Width doubles and height grows 1.5 times. An empty tag scales all four measures; a tag
    // starting with @ scales only the measures it names, T and L for top and left, W and H for
    // width and height, in either case and with commas allowed; a bare @ scales none; a tag
    // without a leading @ scales all.
    const Case cases[] = {
        {"", {200, 300, 600, 600}},     {"@TL", {200, 300, 300, 400}},
        {"TL", {200, 300, 600, 600}},   {"@t,l", {200, 300, 300, 400}},
        {"@W,H", {100, 200, 600, 600}}, {"@", {100, 200, 300, 400}},
        {"x@TL", {200, 300, 600, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("tag \"") + c.tag + "\"");
        form.move(0, 0, kCanvasWidth, kCanvasHeight);
        ui::Control& control = addShape("tagged", {100, 200, 300, 400});
        control.setTag(c.tag);
        resize.ReInitialize();

        form.move(0, 0, 2 * kCanvasWidth, 1.5 * kCanvasHeight);
        resize.ScaleControls();

        expectGeometry(control, c.expected);
        // Removed so the next case adds a fresh control of the same name.
        form.removeControl("tagged");
    }
}

TEST_F(FormResizeTest, TextControlsTooShortForTheirTextGrow) {
    struct Case {
        ui::ControlKind kind;
        ui::Twips formHeight;
        double fontSize;
        ui::Twips expectedHeight;
    };
    // The box is 1000 by 200. A text control too short for its text grows to a fifth above the
    // text height: 300-high text gives 360, and 150-high text gives 180 on the half-height form,
    // where 200 scaled to 100 is too short. At 6 points on the full form 150 fits in 200, so
    // nothing grows; Image and Shape keep 200 even with 300-high text.
    const Case cases[] = {
        {ui::ControlKind::Label, kCanvasHeight, 12, 360},
        {ui::ControlKind::Label, kCanvasHeight, 6, 200},
        {ui::ControlKind::Label, kCanvasHeight / 2, 6, 180},
        {ui::ControlKind::TextBox, kCanvasHeight, 12, 360},
        {ui::ControlKind::Button, kCanvasHeight, 12, 360},
        {ui::ControlKind::CheckBox, kCanvasHeight, 12, 360},
        {ui::ControlKind::Image, kCanvasHeight, 12, 200},
        {ui::ControlKind::Shape, kCanvasHeight, 12, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ui::controlKindName(c.kind)) + " font " +
                     std::to_string(c.fontSize));
        form.move(0, 0, kCanvasWidth, kCanvasHeight);
        ui::Control& control = form.addControl("text", c.kind);
        control.setText("Pac");
        control.setFontSize(c.fontSize);
        control.move(0, 0, 1000, 200);
        resize.ReInitialize();

        form.setHeight(c.formHeight);
        resize.ScaleControls();

        EXPECT_DOUBLE_EQ(control.height(), c.expectedHeight);
        form.removeControl("text");
    }
}

TEST_F(FormResizeTest, ScreenShapeSetsTheTwoFactors) {
    struct Case {
        int widthPixels;
        int heightPixels;
        Geometry expected;
    };
    // 1024x768 pixels doubles both measures; 1280x720 gives 2.5 across and 1.875 down, so top 200
    // becomes 375 and height 300 becomes 562.5.
    const Case cases[] = {
        {1024, 768, {200, 400, 800, 600}},
        {1280, 720, {250, 375, 1000, 562.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.widthPixels) + "x" + std::to_string(c.heightPixels));
        form.move(0, 0, kCanvasWidth, kCanvasHeight);
        ui::Control& control = addShape("box", {100, 200, 400, 300});
        resize.ReInitialize();

        form.move(0, 0, c.widthPixels * ui::kTwipsPerPixel, c.heightPixels * ui::kTwipsPerPixel);
        resize.ScaleControls();

        expectGeometry(control, c.expected);
        form.removeControl("box");
    }
}

// With no ReInitialize, the first ScaleControls records the box at the doubled width and leaves
// it; the second, at four times, scales by 2 from that record, so left 100 becomes 200 and width
// 400 becomes 800, while the unchanged height keeps top and height.
TEST_F(FormResizeTest, FirstCallWithoutARecordRecordsInstead) {
    ui::Control& box = addShape("box", {100, 200, 400, 300});
    form.setWidth(2 * kCanvasWidth);

    resize.ScaleControls();
    expectGeometry(box, {100, 200, 400, 300});

    form.setWidth(4 * kCanvasWidth);
    resize.ScaleControls();
    expectGeometry(box, {200, 200, 800, 300});
}

TEST_F(FormResizeTest, RecordsWholeTwipsAndPassesOverRemovedControls) {
    // Measures are recorded rounded to whole twips, halves to the even neighbour: 100.4 records as
    // 100, 200.5 as 200, 401.5 as 402 and 299.6 as 300, so doubling the width gives 804.
    ui::Control& box = addShape("box", {100.4, 200.5, 401.5, 299.6});
    addShape("gone", {0, 0, 10, 10});
    resize.ReInitialize();
    // "gone" was recorded and is removed before scaling; ScaleControls passes over it.
    form.removeControl("gone");

    form.setWidth(2 * kCanvasWidth);
    resize.ScaleControls();

    expectGeometry(box, {200, 200, 804, 300});
}

} // namespace
} // namespace arv
