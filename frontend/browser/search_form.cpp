// The character wheel, the cursor and the search of the current directory's titles.
#include "frontend/browser/search_form.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/text_compare.h"
#include "frontend/browser/navigation.h"
#include "frontend/browser/title_index.h"
#include "frontend/browser/upper_case.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/key_bindings.h"

namespace arv::frontend {

namespace {

constexpr int kFrameWidth = 3;
// The control array of character labels: index 0 is made in the constructor, higher ones are
// copied by `cursorRight` and removed by `close`.
constexpr const char* kCharacterArray = "searchChar";
// The caption of an empty character; `searchText` turns it into a space.
constexpr std::string_view kBlank = "_";

// "n" comes before "m" on the wheel, as it always has.
constexpr std::array<std::string_view, 37> kWheel = {
    "_", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a", "b", "c", "d", "e", "f", "g", "h",
    "i", "j", "k", "l", "n", "m", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};

int wheelSize() {
    return static_cast<int>(kWheel.size());
}

} // namespace

// Only the frame and the first label are made here; font, colours, placement and the cursor are
// set by `create` each time the form loads.
SearchForm::SearchForm(const Collaborators& with)
    : ui::Form(with.desktop, "frmSearch"), m_keys(with.keys), m_main(with.main),
      m_navigation(with.navigation), m_previewHooks(with.previewHooks),
      m_skinScheme(with.skinScheme) {
    ui::Control& frame = addControl("Shape1", ui::ControlKind::Shape);
    frame.setBorderWidth(kFrameWidth);
    ui::Control& first = addControl(kCharacterArray, ui::ControlKind::Label, 0);
    first.setAutoSize(true);
    first.setText(std::string(kBlank));
    onLoad = [this] { create(); };
    onKeyDown = [this](int keyCode, int) { keyDown(keyCode); };
}

void SearchForm::open() {
    show();
    setFocus();
}

void SearchForm::create() {
    // Each load puts the cursor back on the first character.
    m_depth = 0;
    callHook(m_previewHooks.KillExtras);
    const SkinScheme& scheme = m_skinScheme;
    ui::Control& first = control(kCharacterArray, 0);
    first.setFont({scheme.listFont, scheme.listFontSize, false});
    // A left margin of one label width and a top margin of half its height; with the form twice
    // the label's height, the row sits centred vertically.
    first.setLeft(first.width());
    first.setTop(first.height() / 2);
    setBackColour(scheme.backColour);
    control("Shape1").setBorderColour(scheme.highlightColour);
    SizeForm();
    SetHighlight(0);
}

// Letters differ in width and each keeps the place it got when it was added, so the form
// reaches past the rightmost character by the margin left of the first one.
void SearchForm::SizeForm() {
    const ui::Control& first = control(kCharacterArray, 0);
    double right = 0;
    for (int character = 0; character < characterCount(); ++character) {
        const ui::Control& label = control(kCharacterArray, character);
        right = std::max(right, label.left() + label.width());
    }
    // E.g. labels at left 12, 24 and 34 with widths 12, 10 and 14: right is 48, the form is 60
    // wide, and it is centred on the main form.
    const double formWidth = right + first.left();
    const double formHeight = 2 * first.height();
    const MainForm& main = m_main;
    move((main.width() - formWidth) / 2, (main.height() - formHeight) / 2, formWidth, formHeight);
    control("Shape1").move(0, 0, formWidth, formHeight);
}

// Every label goes back to the text colour first, then only the cursor's label takes the highlight
// colour; an index with no label leaves none highlighted.
void SearchForm::SetHighlight(int index) {
    const SkinScheme& scheme = m_skinScheme;
    for (int character = 0; character < characterCount(); ++character) {
        control(kCharacterArray, character).setForeColour(scheme.textColour);
    }
    if (ui::Control* highlighted = findControl(kCharacterArray, index)) {
        highlighted->setForeColour(scheme.highlightColour);
    }
}

// A caption that is not on the wheel counts as the blank.
int SearchForm::GetLetter() const {
    const std::string& caption = control(kCharacterArray, m_depth).text();
    for (int entry = 0; entry < wheelSize(); ++entry) {
        if (kWheel[static_cast<std::size_t>(entry)] == caption) {
            return entry;
        }
    }
    return 0;
}

int SearchForm::characterCount() const {
    int count = 0;
    // Counts labels from index 0 up to the first missing index.
    while (findControl(kCharacterArray, count)) {
        ++count;
    }
    return count;
}

void SearchForm::keyDown(int keyCode) {
    const KeyBindings& keys = m_keys;
    // Left moves the cursor back, stopping at the first character; it removes nothing, so
    // characters right of the cursor still count in the search.
    if (keyCode == keys.prevPageKey) {
        if (m_depth > 0) {
            --m_depth;
        }
        SetHighlight(m_depth);
    } else if (keyCode == keys.nextPageKey) {
        cursorRight();
    } else if (keyCode == keys.upKey) {
        // Up turns forward through the wheel, down backward.
        turnWheel(1);
    } else if (keyCode == keys.downKey) {
        turnWheel(-1);
    } else if (keyCode == keys.exitKey) {
        close();
    } else if (keyCode == keys.selectKey) {
        FindNext(searchText());
    }
}

// At the last character the cursor moves onto a copy of it, so a letter can be doubled.
void SearchForm::cursorRight() {
    const int last = characterCount() - 1;
    if (m_depth == last) {
        const ui::Control& previous = control(kCharacterArray, last);
        ui::Control& added = copyControl(previous, last + 1);
        added.setLeft(previous.left() + previous.width());
        added.setTop(previous.top());
        added.setVisible(true);
        ++m_depth;
        SizeForm();
    } else {
        ++m_depth;
    }
    SetHighlight(m_depth);
}

void SearchForm::turnWheel(int steps) {
    // Adding the wheel size before `%` keeps a step back from the blank in range: from entry 0
    // with -1, (0 - 1 + 37) % 37 = 36, the last entry.
    const int entry = (GetLetter() + steps + wheelSize()) % wheelSize();
    control(kCharacterArray, m_depth).setText(std::string(kWheel[static_cast<std::size_t>(entry)]));
    // Resized because the new character may be wider or narrower than the old.
    SizeForm();
}

std::string SearchForm::searchText() const {
    std::string text;
    for (int character = 0; character < characterCount(); ++character) {
        text += control(kCharacterArray, character).text();
    }
    // Blanks become spaces before `trimSpaces`, so a blank between letters matches a space in a
    // title; the result is upper-cased the same way as the index's capitals.
    for (char& c : text) {
        if (c == kBlank.front()) {
            c = ' ';
        }
    }
    return upperCase(trimSpaces(text));
}

// A match below the highlight leaves the overlay up for the next one; a match found only
// by starting over from the top hides it.
void SearchForm::FindNext(const std::string& text) {
    const TitleIndex& titles = m_navigation.titles();
    const int count = titles.size();
    const int row = m_navigation.highlightedRow();
    const auto highlight = [&](int found) {
        m_navigation.setHighlightedRow(found);
        m_navigation.redraw();
    };
    // E.g. with 10 rows and row 3 highlighted, [4, 10) is tried, then [0, 3); row 3 itself is
    // never matched. From the last row the first try covers all rows.
    const int start = row == count - 1 ? 0 : row + 1;
    if (const auto below = titles.findContaining(text, start, count)) {
        highlight(*below);
    } else if (const auto above = titles.findContaining(text, 0, row)) {
        hide();
        highlight(*above);
    }
}

void SearchForm::close() {
    // Labels are removed from the highest index down to 1 and the first is set back to the blank,
    // so the next load starts with one empty character.
    for (int character = characterCount() - 1; character > 0; --character) {
        removeControl(kCharacterArray, character);
    }
    control(kCharacterArray, 0).setText(std::string(kBlank));
    unload();
    m_main.setFocus();
}

} // namespace arv::frontend
