// The browser's status label: a text too long for the list area wraps inside it, in the
// largest whole point size that holds it; a text that fits keeps the skin's size.
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/text_layout.h"
#include "tests/frontend/browser_fixture.h"

namespace arv::frontend {
namespace {

class StatusTextTest : public test::BrowserTest {
protected:
    bool fitsAt(const ui::Control& label, double points) {
        ui::FontSpec font = label.font();
        font.size = points;
        const ui::TextExtent extent = ui::measureLines(
            measurer, font, ui::layOutLines(measurer, font, label.text(), label.width()));
        return extent.width <= label.width() && extent.height <= label.height();
    }
};

// The list area is 4687.5 × 2200 twips on the screen; the skin's size is its design height
// 1408 over 50, 28.16 points, at which the long text takes seven lines, 6160 twips.
TEST_F(StatusTextTest, LongTextWrapsInsideTheListAreaInASmallerFont) {
    struct Case {
        const char* text;
        bool keepsSkinSize;
    };
    const Case cases[] = {
        {"Masterlist Not Found... Please Generate one First", false},
        {"Loading", true},
    };
    measurer.scaleWithFontSize();
    FrontEndParts& frontEnd = startBrowsing({{"Alpha"}});
    const ui::Control& area = frontEnd.main.control("Shape1");
    const ui::Control& status = frontEnd.main.statusLabel();
    ASSERT_DOUBLE_EQ(area.height(), 2200);
    const double skinSize = 1408.0 / 50;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        frontEnd.catalogueView.showStatus(c.text);
        EXPECT_EQ(status.text(), c.text) << "the label keeps the whole text";
        EXPECT_DOUBLE_EQ(status.width(), area.width());
        EXPECT_DOUBLE_EQ(status.height(), area.height());
        EXPECT_TRUE(fitsAt(status, status.font().size));
        if (c.keepsSkinSize) {
            EXPECT_DOUBLE_EQ(status.font().size, skinSize);
        } else {
            EXPECT_GT(status.lines().size(), 1u);
            EXPECT_LT(status.font().size, skinSize);
            EXPECT_FALSE(fitsAt(status, status.font().size + 1)) << "the largest that fits";
        }
    }
}

} // namespace
} // namespace arv::frontend
