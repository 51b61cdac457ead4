// The browser's page of games around the highlighted row: text labels or thumbnail cells,
// the highlight pulse, the launch blink, the path label and the navigation arrows.
#include "frontend/presentation/list_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "frontend/presentation/artwork.h"
#include "frontend/presentation/list_font_limit.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/skin.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/selection.h"
#include "frontend/state/settings.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

constexpr std::array kPulseFactors = {0.125, 0.25, 0.5, 1.0, 1.0, 0.5, 0.25};
constexpr std::string_view kLoadingText = "Loading";
constexpr std::string_view kFullDots = "........";

// The list area as the form has it now, scaled to the screen.
LayoutRect listArea(const MainForm& main) {
    const ui::Control& area = main.Shape1();
    return {area.top(), area.left(), area.width(), area.height()};
}

// How many whole `size` lengths fit into `length`, at most `limit`; none for a length or size
// that is not positive.
int fitCount(double length, double size, int limit) {
    if (!(length > 0) || !(size > 0)) {
        return 0;
    }
    const double count = std::floor(length / size);
    return count < limit ? static_cast<int>(count) : limit;
}

// A skin value as a count, cut toward zero; far beyond `limit` it is `limit`, so the product
// of two counts stays an int.
int countFrom(double value, int limit) {
    if (std::isnan(value) || value < 0) {
        return 0;
    }
    return value < limit ? static_cast<int>(value) : limit;
}

// Slots are at least a pixel in each direction and lie within the screen: more could not be
// seen, and a skin asking for millions must not stall the start.
struct ScreenRoom {
    int widthPixels;
    int heightPixels;
};

ScreenRoom screenRoom(const ui::Form& form) {
    const ui::Desktop& desktop = form.desktop();
    return {std::max(desktop.screenWidthPixels(), 0), std::max(desktop.screenHeightPixels(), 0)};
}

int countOf(const ui::Form& form, std::string_view name, int first) {
    int count = first;
    while (form.findControl(name, count)) {
        ++count;
    }
    return count;
}

// Destroys the elements of an array from index `first` on, the last made first.
void removeFrom(ui::Form& form, std::string_view name, int first) {
    for (int index = countOf(form, name, first) - 1; index >= first; --index) {
        form.removeControl(name, index);
    }
}

int labelCount(const ui::Form& form) {
    return countOf(form, "ll", 0);
}

std::string rowText(const ui::Control& rows, int row) {
    const auto& items = rows.items();
    return row >= 0 && row < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(row)]
                                                            : std::string();
}

// Label 0 sized to a full line of the list font; its height is the row height.
double measureRowHeight(ui::Control& first, const LayoutRect& area, double columns) {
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

// Down each column, then across. A column ends where the next label would leave the list
// area, or after as many rows as the screen holds.
void addLabels(MainForm& main, int slotCount, int rowsPerColumn, const LayoutRect& area) {
    const ui::Control& first = main.listLabel(0);
    const ui::Control* previousLabel = &first;
    for (int i = 1; i < slotCount; ++i) {
        const ui::Control& previous = *previousLabel;
        ui::Control& label = main.copyControl(first, i);
        previousLabel = &label;
        label.setVisible(true);
        label.setAutoSize(false);
        label.setLeft(previous.left());
        label.setTop(previous.top() + previous.height());
        if (label.top() + label.height() > area.top + area.height || i % rowsPerColumn == 0) {
            label.setTop(first.top());
            label.setLeft(previous.left() + previous.width());
        }
    }
}

// Cells row by row; a cell that would leave the list area is not made, nor any after it.
int addCells(MainForm& main, const LayoutRect& area, double spacing, int planned) {
    const ui::Control& first = main.listBox(0);
    const double cellWidth = first.width();
    const double cellHeight = first.height();
    int created = 1;
    const ui::Control* previousBox = &first;
    for (int i = 1; i < planned; ++i) {
        const ui::Control& previous = *previousBox;
        double left = previous.left() + cellWidth + spacing;
        double top = previous.top();
        if (left + cellWidth > area.left + area.width + spacing) {
            left = first.left();
            top = previous.top() + cellHeight + spacing;
            if (top + cellHeight > area.top + area.height) {
                break;
            }
        }
        ui::Control& box = main.copyControl(first, i);
        box.move(left, top, cellWidth, cellHeight);
        previousBox = &box;
        ui::Control& image = main.copyControl(main.listPicture(0), i);
        image.move(left, top, cellWidth, cellHeight);
        image.setVisible(true);
        ++created;
    }
    return created;
}

// Multiplies the packed colour number, not each channel, as the pulse always has.
ui::Colour scaledColour(ui::Colour colour, double factor) {
    return static_cast<ui::Colour>(roundHalfToEven(static_cast<double>(colour) * factor));
}

} // namespace

ListPage::ListPage(const Collaborators& with)
    : m_artwork(with.artwork), m_hooks(with.hooks), m_loop(with.loop), m_main(with.main),
      m_selection(with.selection), m_settings(with.settings), m_skinLayout(with.skinLayout),
      m_skinScheme(with.skinScheme), m_favouriteMarks(with.main, with.skinScheme) {
    m_main.timhigh().onTick = [this] { pulseHighlightTick(); };
    m_main.timhigh2().onTick = [this] { launchBlinkTick(); };
}

void ListPage::stackLabels(double columns) {
    MainForm& main = m_main;
    const int count = labelCount(main);
    for (int i = 0; i < count; ++i) {
        ui::Control& label = main.listLabel(i);
        label.setAlignment(columns > 1 ? ui::TextAlignment::Centre
                                       : alignmentFor(m_skinLayout.listAlignment));
        label.bringToFront();
    }
    ui::Control& highlighted = main.listLabel(highlightSlot);
    if (columns > 1) {
        highlighted.setAutoSize(true);
    }
    highlighted.bringToFront();
    highlighted.setWordWrap(false);
    highlighted.setForeColour(m_skinScheme.highlightColour);
    highlighted.setBold(true);
}

void ListPage::buildTextList() {
    MainForm& main = m_main;
    SkinLayout& layout = m_skinLayout;
    DelList2();
    main.highlightFrame().setVisible(false);
    removeFrom(main, "ll", 1);
    ui::Control& first = main.listLabel(0);
    const LayoutRect area = listArea(main);
    const ScreenRoom room = screenRoom(main);
    const int pixelColumns = fitCount(std::min(area.width, room.widthPixels * ui::kTwipsPerPixel),
                                      ui::kTwipsPerPixel, room.widthPixels);
    const int columns = countFrom(layout.listColumns, pixelColumns);
    // Narrower than a pixel, a column is as wide as the pixel it gets.
    const double widthColumns =
        pixelColumns > 0 && layout.listColumns > pixelColumns ? pixelColumns : layout.listColumns;
    const double rowHeight = measureRowHeight(first, area, widthColumns);
    const int rowsPerColumn =
        fitCount(area.height, rowHeight,
                 fitCount(room.heightPixels * ui::kTwipsPerPixel, rowHeight, room.heightPixels));
    slotCount = rowsPerColumn * columns;
    first.setText("");
    // With no room for a single slot the template label would stand there empty, or, sized
    // to nothing, claim the page; it is hidden instead.
    first.setVisible(slotCount > 0);
    addLabels(main, slotCount, rowsPerColumn, area);
    highlightSlot = labelCount(main) / 2;
    stackLabels(widthColumns);
}

void ListPage::showRows() {
    MainForm& main = m_main;
    const ui::Control& rows = main.rowList();
    const int currentRow = m_selection.row();
    for (int slot = 0; ui::Control* label = main.findListLabel(slot); ++slot) {
        label->setText(rowText(rows, currentRow - highlightSlot + slot));
    }
}

void ListPage::setHighlightColour(ui::Colour colour) {
    MainForm& main = m_main;
    if (ui::Control* label = main.findListLabel(highlightSlot)) {
        label->setForeColour(colour);
    }
    main.highlightFrame().setBorderColour(colour);
}

bool isTextList(std::string_view listStyle) {
    return listStyle == "list" || listStyle.empty();
}

void ListPage::SetListSize() {
    m_favouriteMarks.remove();
    SkinLayout& layout = m_skinLayout;
    if (layout.listColumns == 0) {
        layout.listColumns = 1;
    }
    if (!isTextList(layout.listStyle)) {
        DelList();
        SetListSize2();
        m_main.highlightFrame().setVisible(true);
    } else {
        buildTextList();
    }
    // New slots are new controls: they get the slot mouse handlers here.
    callHook(m_hooks.afterSlotsBuilt);
}

void ListPage::SetListSize2() {
    MainForm& main = m_main;
    const LayoutRect area = listArea(main);
    main.listPicture(0).setVisible(true);
    DelList2();
    ui::Control& first = main.listBox(0);
    first.setTop(area.top);
    first.setLeft(area.left);
    const ScreenRoom room = screenRoom(main);
    const double onePixel = ui::kTwipsPerPixel;
    const int planned = fitCount(area.height, first.height(),
                                 fitCount(room.heightPixels * onePixel,
                                          std::max(first.height(), onePixel), room.heightPixels)) *
                        fitCount(area.width, first.width(),
                                 fitCount(room.widthPixels * onePixel,
                                          std::max(first.width(), onePixel), room.widthPixels));
    main.listPicture(0).move(first.left(), first.top(), first.width(), first.height());
    slotCount = addCells(main, area, m_skinLayout.thumbSpacing, planned);
    highlightSlot = slotCount / 2;
    // A cell sized to nothing shows nothing; its image is hidden rather than drawn as a speck.
    if (!(first.width() > 0 && first.height() > 0)) {
        main.listPicture(0).setVisible(false);
    }
}

void ListPage::DelList() {
    m_favouriteMarks.remove();
    m_main.listLabel(0).setVisible(false);
    removeFrom(m_main, "ll", 1);
}

void ListPage::DelList2() {
    m_favouriteMarks.remove();
    MainForm& main = m_main;
    main.listBox(0).setVisible(false);
    removeFrom(main, "xlist", 1);
    removeFrom(main, "list", 1);
}

void ListPage::RefreshList() {
    // A key released while the step ran stops its repeat before the page is drawn for it.
    m_loop.doEvents();
    std::string& listStyle = m_skinLayout.listStyle;
    if (listStyle == "list") {
        showRows();
        showFavouriteMarks("ll");
    } else if (listStyle.empty()) {
        listStyle = "list";
        RefreshList();
    } else if (const auto folder = thumbnailFolderFor(listStyle)) {
        m_artwork.shootScreens(*folder, {.highlighted = highlightSlot, .count = slotCount});
        showFavouriteMarks("list");
    }
}

int ListPage::placeHighlight(int row) {
    ui::Control& rows = m_main.rowList();
    rows.setListIndex(row);
    return rows.listIndex();
}

void ListPage::showFavouriteMarks(std::string_view slots) {
    if (!m_settings.historyDirectories || !m_hooks.isFavourite) {
        return;
    }
    const int firstRow = m_selection.row() - highlightSlot;
    m_favouriteMarks.show(slots, [&](int slot) { return m_hooks.isFavourite(firstRow + slot); });
}

void ListPage::makeVis() {
    MainForm& main = m_main;
    ui::Control& path = main.pathLabel();
    path.setVisible(m_skinLayout.showPath && path.width() > 0 && path.height() > 0);
    for (int arrow = 0; arrow < kArrowCount; ++arrow) {
        main.navArrow(arrow).setVisible(m_skinLayout.showNav);
    }
}

void ListPage::MoveNav() {
    MainForm& main = m_main;
    for (int arrow = 1; arrow < kArrowCount; ++arrow) {
        const ui::Control& previous = main.navArrow(arrow - 1);
        ui::Control& label = main.navArrow(arrow);
        label.setTop(main.navArrow(0).top());
        label.setLeft(previous.left() + previous.width());
    }
}

void ListPage::pulseHighlightTick() {
    MainForm& main = m_main;
    const ui::Colour highlight = m_skinScheme.highlightColour;
    if (m_settings.pulseHighlight) {
        if (pulseStep >= 0 && pulseStep < static_cast<int>(kPulseFactors.size())) {
            setHighlightColour(
                scaledColour(highlight, kPulseFactors[static_cast<std::size_t>(pulseStep)]));
            ++pulseStep;
        } else {
            pulseStep = 0;
        }
    } else {
        main.timhigh().setEnabled(false);
        main.highlightFrame().setBorderColour(highlight);
    }
    main.giveFocusToBrowser();
}

void ListPage::launchBlinkTick() {
    MainForm& main = m_main;
    const SkinScheme& scheme = m_skinScheme;
    if (m_settings.pulseHighlight) {
        const ui::Control* label = main.findListLabel(highlightSlot);
        const bool showingHighlight =
            (label && label->foreColour() == scheme.highlightColour) ||
            main.highlightFrame().borderColour() == scheme.highlightColour;
        setHighlightColour(showingHighlight ? scheme.textColour : scheme.highlightColour);
    }
    if (m_skinLayout.listStyle != "list") {
        return;
    }
    ui::Control& status = main.statusLabel();
    const std::string& text = status.text();
    status.setText(text.substr(0, kFullDots.size()) != kFullDots ? "." + text + "."
                                                                 : std::string(kLoadingText));
}

} // namespace arv::frontend
