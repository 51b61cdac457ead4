// The marks of favourite games on the browser's page.
#include "frontend/presentation/favourite_marks.h"

#include <algorithm>

#include "frontend/presentation/main_form.h"
#include "frontend/presentation/skin_layout.h"
#include "platform/ui/control_component.h"

namespace arv::frontend {

namespace {

constexpr const char* kMarkArray = "favmark";
// The badge beside a title is half a row high; on a thumbnail a fifth of the cell.
constexpr double kTextMarkSize = 0.5;
constexpr double kThumbnailMarkSize = 0.2;

// The badge at the right end of a title, or in the top right corner of a thumbnail.
void placeMark(ui::Control& mark, const ui::Control& slot, bool textList) {
    if (textList) {
        const double size = kTextMarkSize * slot.height();
        mark.move(slot.left() + slot.width() - 1.5 * size, slot.top() + (slot.height() - size) / 2,
                  size, size);
        return;
    }
    const double size = kThumbnailMarkSize * std::min(slot.width(), slot.height());
    mark.move(slot.left() + slot.width() - 1.25 * size, slot.top() + 0.25 * size, size, size);
}

} // namespace

// Says in the slot's dump entry whether its game is a favourite.
class FavouriteMarks::RowMark final : public ui::ControlComponent {
public:
    using ui::ControlComponent::ControlComponent;
    void writeDumpFields(ui::JsonWriter& writer) const override {
        writer.key("favourite").boolean(favourite);
    }
    bool favourite = false;
};

FavouriteMarks::FavouriteMarks(MainForm& main, const SkinScheme& skinScheme)
    : m_main(main), m_skinScheme(skinScheme) {}

FavouriteMarks::~FavouriteMarks() = default;

void FavouriteMarks::remove() {
    m_rowMarks.clear();
    for (int slot = 0; m_main.findControl(kMarkArray, slot); ++slot) {
        m_main.removeControl(kMarkArray, slot);
    }
}

void FavouriteMarks::show(std::string_view slots, const std::function<bool(int slot)>& favourite) {
    MainForm& main = m_main;
    const bool textList = slots == "ll";
    for (int slot = 0; ui::Control* row = main.findControl(slots, slot); ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        if (m_rowMarks.size() <= index) {
            m_rowMarks.resize(index + 1);
        }
        if (!m_rowMarks[index] || &m_rowMarks[index]->control() != row) {
            m_rowMarks[index] = std::make_unique<RowMark>(*row);
        }
        ui::Control* mark = main.findControl(kMarkArray, slot);
        if (!mark) {
            mark = &main.addControl(kMarkArray, ui::ControlKind::Shape, slot);
            mark->setFilled(true);
            mark->bringToFront();
        }
        const bool marked = favourite(slot);
        m_rowMarks[index]->favourite = marked;
        mark->setBackColour(m_skinScheme.highlightColour);
        mark->setBorderColour(m_skinScheme.textColour);
        placeMark(*mark, *row, textList);
        mark->setVisible(marked && row->visible());
    }
}

} // namespace arv::frontend
