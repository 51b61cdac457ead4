// The folder-selection dialog `frmBrowse`: the sub-folders of one folder, a page at a time,
// the selected folder's path in the status line, OK and Cancel.
#include "setup/folder_dialog.h"

#include <algorithm>
#include <vector>

#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "setup/dialog_parts.h"
#include "setup/folder_list.h"

namespace arv::setup {

namespace {

constexpr ui::Twips kWidth = 6000;
constexpr ui::Twips kHeight = 5280;
constexpr ui::Twips kMargin = 150;
constexpr ui::Twips kRowHeight = 270;
constexpr int kRows = 12;
// Leaves room under the caption strip for `lblListed`, which sits 90 twips below it.
constexpr ui::Twips kListTop = kCaptionHeight + 420;
// 12 rows of 270 twips give a list 3240 twips high.
constexpr ui::Twips kListHeight = kRows * kRowHeight;
constexpr ui::Twips kButtonWidth = 1095;
constexpr ui::Twips kButtonHeight = 345;
// The buttons' top edge, 5280 - 150 - 345 = 4785, keeps them one margin above the bottom of the
// frame.
constexpr ui::Twips kButtonTop = kHeight - kMargin - kButtonHeight;

// Draws a `FolderList` through a fixed page of `kRows` labels. `refresh` fills the labels from
// `m_firstRow` on after every change of list or selection, and the OK and Cancel handlers set
// `m_answer`, which ends the modal loop in `browseForFolder`.
class BrowseForm final : public ui::Form {
public:
    BrowseForm(ui::Desktop& desktop, FileSystem& fs, const std::string& title);

    void openOn(const std::string& folder);
    // nullopt until answered; then the folder, or an empty optional inside for Cancel.
    const std::optional<std::optional<std::string>>& answer() const { return m_answer; }

private:
    void keyDown(int keyCode);
    void selectAndShow(int index);
    void refresh();

    FolderList m_folders;
    ui::Control& m_lblListed;
    ui::Control& m_list;
    ui::Control& m_shpSelected;
    // The `kRows` row labels in page order; label `i` shows entry `m_firstRow + i`.
    std::vector<ui::Control*> m_rows;
    ui::Control& m_lblStatus;
    // The list index shown in the top row; `refresh` keeps it in range.
    int m_firstRow = 0;
    // The outer optional says whether the dialog has been answered, the inner one says OK (a path)
    // or Cancel (empty).
    std::optional<std::optional<std::string>> m_answer;
};

BrowseForm::BrowseForm(ui::Desktop& desktop, FileSystem& fs, const std::string& title)
    : ui::Form(desktop, "frmBrowse"), m_folders(fs),
      m_lblListed(addLabel(*this, "lblListed", "",
                           {kMargin, kCaptionHeight + 90, kWidth - 2 * kMargin, kRowHeight})),
      m_list(addControl("shpList", ui::ControlKind::Shape)),
      m_shpSelected(addControl("shpSelected", ui::ControlKind::Shape)),
      m_lblStatus(
          addLabel(*this, "lblStatus", "",
                   {kMargin, kListTop + kListHeight + 90, kWidth - 2 * kMargin, kRowHeight})) {
    setBackColour(kDialogColour);
    setControlsTakeKeys(true);
    addFrameAndCaption(*this, title.c_str(), kWidth, kHeight);
    m_list.setFilled(true);
    m_list.setBackColour(kBoxColour);
    m_list.setBorderColour(kGreyedColour);
    m_list.move(kMargin, kListTop, kWidth - 2 * kMargin, kListHeight);
    m_shpSelected.setFilled(true);
    m_shpSelected.setBackColour(kSelectionColour);
    m_shpSelected.setBorderColour(kSelectionColour);
    for (int row = 0; row < kRows; ++row) {
        // All the rows share one name and are told apart by `row` as their index.
        ui::Control& label = addControl("lblFolder", ui::ControlKind::Label, row);
        label.setFont(kDialogFont);
        label.move(kMargin + 60, kListTop + row * kRowHeight, kWidth - 2 * kMargin - 120,
                   kRowHeight);
        // The row is turned into a list index at click time, so the same label picks another
        // folder after scrolling; a click on an empty row below the list is clamped to the last
        // folder.
        label.onClick = [this, row] { selectAndShow(m_firstRow + row); };
        label.onDblClick = [this, row] {
            selectAndShow(m_firstRow + row);
            // A double click opens the folder along the same path as the Right key.
            keyDown(ui::vk::kRight);
        };
        m_rows.push_back(&label);
    }
    addLabel(*this, "lblKeys", "Up, Down: choose    Right: open    Left: up one folder",
             {kMargin, kListTop + kListHeight + 90 + kRowHeight, kWidth - 2 * kMargin, kRowHeight})
        .setForeColour(kGreyedColour);
    addButton(*this, "cmdOK", "OK",
              {kWidth - 2 * (kMargin + kButtonWidth), kButtonTop, kButtonWidth, kButtonHeight})
        .setDefault(true);
    addButton(*this, "cmdCancel", "Cancel",
              {kWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight})
        .setCancel(true);
    // With nothing selected, `selectedPath` gives the listed folder, so OK always answers with a
    // path.
    control("cmdOK").onClick = [this] { m_answer.emplace(m_folders.selectedPath()); };
    // Makes the outer optional engaged with an empty inner one, which answers the dialog as
    // Cancel.
    control("cmdCancel").onClick = [this] { m_answer.emplace(std::nullopt); };
    onKeyDown = [this](int keyCode, int) { keyDown(keyCode); };
    // The screen is measured in pixels and converted to twips so the form can be centred in the
    // same unit it is laid out in.
    const ui::Twips screenWidth = desktop.screenWidthPixels() * ui::kTwipsPerPixel;
    const ui::Twips screenHeight = desktop.screenHeightPixels() * ui::kTwipsPerPixel;
    move((screenWidth - kWidth) / 2, (screenHeight - kHeight) / 2, kWidth, kHeight);
    setActiveControl(&control("cmdOK"));
}

void BrowseForm::openOn(const std::string& folder) {
    m_folders.openOn(folder);
    m_firstRow = 0;
    refresh();
}

// `select` clamps every move, so Up on the first folder or Down on the last changes nothing. On an
// empty list the selection stays -1. Page Up and Page Down move by `kRows - 1`, so one row stays
// in view across the jump.
void BrowseForm::keyDown(int keyCode) {
    const int selected = m_folders.selected();
    switch (keyCode) {
    case ui::vk::kUp:
        selectAndShow(selected - 1);
        return;
    case ui::vk::kDown:
        selectAndShow(selected + 1);
        return;
    case ui::vk::kPrior:
        selectAndShow(selected - (kRows - 1));
        return;
    case ui::vk::kNext:
        selectAndShow(selected + (kRows - 1));
        return;
    case ui::vk::kHome:
        selectAndShow(0);
        return;
    case ui::vk::kEnd:
        selectAndShow(static_cast<int>(m_folders.names().size()) - 1);
        return;
    case ui::vk::kRight:
        // A folder with no sub-folders is not entered and the page stays as it was. A new list
        // starts scrolled to the top, and `refresh` then brings the selection into view.
        if (m_folders.enterSelected()) {
            m_firstRow = 0;
            refresh();
        }
        return;
    case ui::vk::kLeft:
    case ui::vk::kBack:
        // `leave` selects the folder just left, so `refresh` scrolls to it even though the page
        // starts again from row 0.
        if (m_folders.leave()) {
            m_firstRow = 0;
            refresh();
        }
        return;
    default:
        return;
    }
}

void BrowseForm::selectAndShow(int index) {
    m_folders.select(index);
    refresh();
}

// Scrolls so the selected row is on the page, then fills the rows and the status line.
void BrowseForm::refresh() {
    const int selected = m_folders.selected();
    const int count = static_cast<int>(m_folders.names().size());
    if (selected >= 0) {
        // Moves the page just far enough to show the selection. With 20 selected and the top row
        // at 0, clamp(0, 9, 20) gives 9, so rows 9 to 20 are shown.
        m_firstRow = std::clamp(m_firstRow, selected - kRows + 1, selected);
    }
    // Stops the page from running past the end. 15 folders allow a top row of at most 3, and 5
    // folders pin it to 0. The selection stays on the page after this.
    m_firstRow = std::clamp(m_firstRow, 0, std::max(0, count - kRows));
    m_lblListed.setText(m_folders.listed());
    for (int row = 0; row < kRows; ++row) {
        const int at = m_firstRow + row;
        ui::Control& label = *m_rows[static_cast<std::size_t>(row)];
        // Rows past the end of the list are blanked.
        label.setText(at < count ? m_folders.names()[static_cast<std::size_t>(at)] : "");
        label.setForeColour(at == selected ? kSelectedTextColour : kTextColour);
    }
    // With nothing selected (-1), the highlight bar is hidden.
    const bool onPage = selected >= m_firstRow && selected < m_firstRow + kRows;
    m_shpSelected.setVisible(onPage);
    m_shpSelected.move(kMargin + 15, kListTop + (selected - m_firstRow) * kRowHeight,
                       kWidth - 2 * kMargin - 30, kRowHeight);
    // The status line shows the listed folder when nothing is selected.
    m_lblStatus.setText(m_folders.selectedPath());
}

} // namespace

std::optional<std::string> browseForFolder(ui::EventLoop& loop, FileSystem& fs,
                                           const std::string& title,
                                           const std::string& startFolder) {
    ui::Desktop& desktop = loop.desktop();
    BrowseForm dialog(desktop, fs, title);
    dialog.openOn(startFolder);
    desktop.beginModal(dialog);
    // The loop runs until one of the OK or Cancel handlers has set an answer.
    loop.runModal(dialog, [&dialog] { return dialog.answer().has_value(); });
    desktop.endModal(dialog);
    dialog.unload();
    // A dialog that ends without an answer is treated like Cancel.
    return dialog.answer() ? *dialog.answer() : std::nullopt;
}

} // namespace arv::setup
