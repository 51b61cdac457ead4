// The browser's page of games around the highlighted row: text labels or thumbnail cells,
// the highlight pulse, the launch blink, the path label and the navigation arrows.
#include "frontend/browser/list_page.h"

#include <array>
#include <cmath>
#include <string>

#include "frontend/browser/list_mouse.h"
#include "frontend/presentation/artwork.h"
#include "frontend/startup/front_end.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

// Label 0 is autosized to this text to measure one row's height.
constexpr const char* kRowHeightSample = "OStestjjgg";
// The pulse paints steps 0 to 6. At step 7 the next tick only resets to 0, so one cycle takes
// eight ticks.
constexpr std::array kPulseFactors = {0.125, 0.25, 0.5, 1.0, 1.0, 0.5, 0.25};
constexpr std::string_view kLoadingText = "Loading";
// launchBlinkTick adds a dot on each side until the text starts with this many dots, then goes
// back to "Loading".
constexpr std::string_view kFullDots = "........";

// The list area as the form has it now, scaled to the screen.
LayoutRect listArea(const ui::Form& main) {
    // The shape `Shape1` marks the list area; LayoutRect takes top, left, width, height in that
    // order.
    const ui::Control& area = main.control("Shape1");
    return {area.top(), area.left(), area.width(), area.height()};
}

// Floors the value. A non-finite value, such as from a division by a zero size, gives 0 slots
// instead of undefined behaviour.
int wholePart(double value) {
    return std::isfinite(value) ? static_cast<int>(std::floor(value)) : 0;
}

// Destroys the elements of an array from index `first` on.
void removeFrom(ui::Form& form, std::string_view name, int first) {
    // Stops at the first missing index, so elements after a gap stay.
    for (int index = first; form.findControl(name, index); ++index) {
        form.removeControl(name, index);
    }
}

// Counts labels from index 0 up to the first missing one, which is the number the layout actually
// made.
int labelCount(const ui::Form& form) {
    int count = 0;
    while (form.findControl("ll", count)) {
        ++count;
    }
    return count;
}

// A row before the list or past its end gives empty text, so slots beyond either end of the list
// show blank.
std::string rowText(const ui::Control& rows, int row) {
    const auto& items = rows.items();
    return row >= 0 && row < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(row)]
                                                            : std::string();
}

// Label 0 sized to a full line of the list font; its height is the row height.
double measureRowHeight(ui::Control& first, const LayoutRect& area, double columns) {
    // Autosize is turned on and then off so the label takes the font's natural height and keeps
    // it. After that the width is set back to one column's width.
    first.move(area.left, area.top, area.width / columns, first.height());
    first.setWordWrap(false);
    first.setText(kRowHeightSample);
    first.setVisible(true);
    first.setAutoSize(true);
    first.setAutoSize(false);
    first.setWidth(area.width / columns);
    first.setLeft(area.left);
    return first.height();
}

// Each label goes under the one before it. A label whose bottom would pass the area's bottom
// starts a new column at the first label's top, to the right of the previous label.
void addLabels(ui::Form& main, int slotCount, const LayoutRect& area) {
    const ui::Control& first = main.control("ll", 0);
    for (int i = 1; i < slotCount; ++i) {
        const ui::Control& previous = main.control("ll", i - 1);
        ui::Control& label = main.copyControl(first, i);
        label.setVisible(true);
        label.setAutoSize(false);
        label.setLeft(previous.left());
        label.setTop(previous.top() + previous.height());
        if (label.top() + label.height() > area.top + area.height) {
            label.setTop(first.top());
            label.setLeft(previous.left() + previous.width());
        }
    }
}

void stackLabels(FrontEnd& frontEnd, double columns) {
    MainForm& main = frontEnd.main;
    const int count = labelCount(main);
    const int highlightSlot = frontEnd.listPage.highlightSlot;
    for (int i = 0; i < count; ++i) {
        ui::Control& label = main.control("ll", i);
        // With more than one column every label is centred; a single column follows the skin's
        // alignment.
        label.setAlignment(columns > 1 ? ui::TextAlignment::Centre
                                       : alignmentFor(frontEnd.skinLayout.listAlignment));
        label.bringToFront();
    }
    ui::Control& highlighted = main.control("ll", highlightSlot);
    if (columns > 1) {
        highlighted.setAutoSize(true);
    }
    highlighted.bringToFront();
    highlighted.setWordWrap(false);
    highlighted.setForeColour(frontEnd.skinScheme.highlightColour);
    highlighted.setBold(true);
}

// Thumbnails are removed first. The slot count is the rows that fit times the columns: an area 300
// high with rows 20 high and 2 columns gives 15 times 2, 30 slots, with the highlight in slot 15.
void buildTextList(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    SkinLayout& layout = frontEnd.skinLayout;
    DelList2(frontEnd);
    main.control("shphigh").setVisible(false);
    removeFrom(main, "ll", 1);
    ui::Control& first = main.control("ll", 0);
    const LayoutRect area = listArea(main);
    const double rowHeight = measureRowHeight(first, area, layout.listColumns);
    const int rowsPerColumn = rowHeight > 0 ? wholePart(area.height / rowHeight) : 0;
    frontEnd.listPage.slotCount = rowsPerColumn * wholePart(layout.listColumns);
    first.setText("");
    addLabels(main, frontEnd.listPage.slotCount, area);
    // The highlight slot is taken from the labels actually made, which is 0 when none fit beyond
    // label 0.
    frontEnd.listPage.highlightSlot = labelCount(main) / 2;
    stackLabels(frontEnd, layout.listColumns);
}

// Cells row by row; a cell that would leave the list area is not made, nor any after it.
int addCells(ui::Form& main, const LayoutRect& area, double spacing, int planned) {
    // The first cell counts as made. A row may end up to one spacing past the area's right edge,
    // but a row whose bottom would pass the area's bottom ends the loop.
    const ui::Control& first = main.control("xlist", 0);
    const double cellWidth = first.width();
    const double cellHeight = first.height();
    int created = 1;
    for (int i = 1; i < planned; ++i) {
        const ui::Control& previous = main.control("xlist", i - 1);
        double left = previous.left() + cellWidth + spacing;
        double top = previous.top();
        if (left + cellWidth > area.left + area.width + spacing) {
            left = first.left();
            top = previous.top() + cellHeight + spacing;
            if (top + cellHeight > area.top + area.height) {
                break;
            }
        }
        main.copyControl(first, i).move(left, top, cellWidth, cellHeight);
        ui::Control& image = main.copyControl(main.control("list", 0), i);
        image.move(left, top, cellWidth, cellHeight);
        image.setVisible(true);
        ++created;
    }
    return created;
}

// Slot k shows row currentRow - highlightSlot + k, so the highlighted row always sits in the
// highlight slot.
void showRows(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    const ui::Control& rows = main.control("List1");
    const int currentRow = rows.listIndex();
    const int highlightSlot = frontEnd.listPage.highlightSlot;
    for (int slot = 0; ui::Control* label = main.findControl("ll", slot); ++slot) {
        label->setText(rowText(rows, currentRow - highlightSlot + slot));
    }
}

// Multiplies the packed colour number, not each channel, as the pulse always has.
ui::Colour scaledColour(ui::Colour colour, double factor) {
    // Rounds half to even: a packed value of 5 scaled by 0.5 gives 2.5, which rounds to 2.
    return static_cast<ui::Colour>(roundHalfToEven(static_cast<double>(colour) * factor));
}

void setHighlightColour(FrontEnd& frontEnd, ui::Colour colour) {
    MainForm& main = frontEnd.main;
    // The highlight label may not exist in thumbnail styles; the frame `shphigh` is coloured in
    // every case.
    if (ui::Control* label = main.findControl("ll", frontEnd.listPage.highlightSlot)) {
        label->setForeColour(colour);
    }
    main.control("shphigh").setBorderColour(colour);
}

} // namespace

bool isTextList(std::string_view listStyle) {
    return listStyle == "list" || listStyle.empty();
}

void SetListSize(FrontEnd& frontEnd) {
    SkinLayout& layout = frontEnd.skinLayout;
    // A column count of 0 becomes 1 before the widths are divided by it.
    if (layout.listColumns == 0) {
        layout.listColumns = 1;
    }
    if (!isTextList(layout.listStyle)) {
        DelList(frontEnd);
        SetListSize2(frontEnd);
        frontEnd.main.control("shphigh").setVisible(true);
    } else {
        buildTextList(frontEnd);
    }
    // New slots are new controls: they get the slot mouse handlers here.
    wireListMouse(frontEnd);
}

// The planned count fits whole cells by size alone, without spacing. An area 400 by 600 with 100
// by 100 cells plans 4 times 6, 24 cells; addCells then makes fewer once the spacing pushes cells
// out.
void SetListSize2(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    const LayoutRect area = listArea(main);
    main.control("list", 0).setVisible(true);
    DelList2(frontEnd);
    ui::Control& first = main.control("xlist", 0);
    first.setTop(area.top);
    first.setLeft(area.left);
    const int planned =
        first.height() > 0 && first.width() > 0
            ? wholePart(area.height / first.height()) * wholePart(area.width / first.width())
            : 0;
    main.control("list", 0).move(first.left(), first.top(), first.width(), first.height());
    frontEnd.listPage.slotCount = addCells(main, area, frontEnd.skinLayout.thumbSpacing, planned);
    frontEnd.listPage.highlightSlot = frontEnd.listPage.slotCount / 2;
}

void DelList(FrontEnd& frontEnd) {
    frontEnd.main.control("ll", 0).setVisible(false);
    removeFrom(frontEnd.main, "ll", 1);
}

void DelList2(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    main.control("xlist", 0).setVisible(false);
    removeFrom(main, "xlist", 1);
    removeFrom(main, "list", 1);
}

// Pending events are handled before drawing. An empty style is stored as "list" and the call runs
// again. A style with no thumbnail folder draws nothing.
void RefreshList(FrontEnd& frontEnd) {
    frontEnd.services.loop.doEvents();
    std::string& listStyle = frontEnd.skinLayout.listStyle;
    if (listStyle == "list") {
        showRows(frontEnd);
    } else if (listStyle.empty()) {
        listStyle = "list";
        RefreshList(frontEnd);
    } else if (const auto folder = thumbnailFolderFor(listStyle)) {
        shootScreens(frontEnd, *folder);
    }
}

void makeVis(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    main.control("lblPath").setVisible(frontEnd.skinLayout.showPath);
    for (int arrow = 0; arrow < kArrowCount; ++arrow) {
        main.control("lblNav", arrow).setVisible(frontEnd.skinLayout.showNav);
    }
}

// Arrows 1 onward are set on arrow 0's top, each right after the one before, so moving arrow 0
// moves the whole row of arrows.
void MoveNav(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    for (int arrow = 1; arrow < kArrowCount; ++arrow) {
        const ui::Control& previous = main.control("lblNav", arrow - 1);
        ui::Control& label = main.control("lblNav", arrow);
        label.setTop(main.control("lblNav", 0).top());
        label.setLeft(previous.left() + previous.width());
    }
}

// With the pulse off, the first tick stops its own timer and leaves the frame in the plain
// highlight colour.
void pulseHighlightTick(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    ListPage& page = frontEnd.listPage;
    const ui::Colour highlight = frontEnd.skinScheme.highlightColour;
    if (frontEnd.settings.pulseHighlight) {
        if (page.pulseStep >= 0 && page.pulseStep < static_cast<int>(kPulseFactors.size())) {
            setHighlightColour(
                frontEnd,
                scaledColour(highlight, kPulseFactors[static_cast<std::size_t>(page.pulseStep)]));
            ++page.pulseStep;
        } else {
            page.pulseStep = 0;
        }
    } else {
        main.timer("timhigh").setEnabled(false);
        main.control("shphigh").setBorderColour(highlight);
    }
    // FIXME: the keyboard focus goes back to the focus holder once previews can take it.
}

// Each tick swaps the highlight between the text colour and the highlight colour. Only the text
// list shows the "Loading" dots.
void launchBlinkTick(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    const SkinScheme& scheme = frontEnd.skinScheme;
    if (frontEnd.settings.pulseHighlight) {
        const ui::Control* label = main.findControl("ll", frontEnd.listPage.highlightSlot);
        const bool showingHighlight =
            (label && label->foreColour() == scheme.highlightColour) ||
            main.control("shphigh").borderColour() == scheme.highlightColour;
        setHighlightColour(frontEnd, showingHighlight ? scheme.textColour : scheme.highlightColour);
    }
    if (frontEnd.skinLayout.listStyle != "list") {
        return;
    }
    ui::Control& status = main.control("lblStatus");
    const std::string& text = status.text();
    // From "Loading" each tick adds a dot on both sides. After eight ticks the text starts with
    // eight dots, so the ninth tick starts over at "Loading".
    status.setText(text.substr(0, kFullDots.size()) != kFullDots ? "." + text + "."
                                                                 : std::string(kLoadingText));
}

} // namespace arv::frontend
