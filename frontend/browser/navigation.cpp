// Moving the browser's highlight: a row, a page or an initial letter at a time, to the next
// or previous directory, and to a random game.
#include "frontend/browser/navigation.h"

#include <algorithm>
#include <random>

#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/catalogue_view.h"
#include "frontend/browser/title_index.h"
#include "frontend/media/music.h"
#include "frontend/media/sound_effects.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/state/browsing_state.h"

namespace arv::frontend {

namespace {

// Int(x * n) for a uniform x in [0, 1): 0 .. n - 1, and 0 when n is 0.
int randomBelow(std::mt19937& engine, int n) {
    // A negative n also gives 0, through the max. With n 5, a draw of 0.99 gives 4.
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return std::max(0, static_cast<int>(uniform(engine) * n));
}

} // namespace

Navigation::Navigation(const Collaborators& with)
    : m_browserHooks(with.browserHooks), m_browsing(with.browsing),
      m_catalogueView(with.catalogueView), m_listPage(with.listPage), m_loop(with.loop),
      m_main(with.main), m_music(with.music), m_soundEffects(with.soundEffects) {
    // Arrows 0, 1, 3 and 4 get click handlers here; arrow 2 gets none.
    wireArrows();
}

void Navigation::wireArrows() {
    m_main.navArrow(0).onClick = [this] { gPrevPath(); };
    m_main.navArrow(1).onClick = [this] {
        gPrevPage();
        redraw();
    };
    m_main.navArrow(3).onClick = [this] {
        gNextPage();
        redraw();
    };
    m_main.navArrow(4).onClick = [this] { gNextPath(); };
}

const TitleIndex& Navigation::titles() const {
    return m_catalogueView.titles();
}

// The letter anchor follows every landing, so a letter jump starts from where a page move or
// letter jump left the highlight.
void Navigation::landOn(int row) {
    setHighlightedRow(row);
    letterAnchorRow = row;
}

void Navigation::redraw() {
    m_browsing.selection.show();
}

void Navigation::enterDirectory(int directory) {
    m_browsing.selection.setDirectory(directory);
    m_catalogueView.populateList();
}

void Navigation::showDirectory(int directory) {
    enterDirectory(directory);
    redraw();
}

int Navigation::highlightedRow() const {
    return m_browsing.selection.row();
}

void Navigation::setHighlightedRow(int row) {
    m_browsing.selection.setRow(row);
}

int Navigation::rowCount() const {
    return static_cast<int>(m_main.rowList().items().size());
}

// A page is twice the highlight slot: with slot 7, a step of 14 rows.
int Navigation::pageStep() const {
    return 2 * m_listPage.highlightSlot;
}

void Navigation::gNextPage() {
    if (rowCount() == 0) {
        return;
    }
    const int row = highlightedRow();
    const int remaining = rowCount() - 1 - row;
    // Near the end the move stops at the last row: with 100 rows, row 90 and a step of 14, the 9
    // rows left give row 99.
    landOn(remaining <= pageStep() ? rowCount() - 1 : row + pageStep());
}

void Navigation::gPrevPage() {
    if (rowCount() == 0) {
        return;
    }
    const int row = highlightedRow();
    // Row 10 with a step of 14 lands on row 0.
    landOn(row > pageStep() ? row - pageStep() : 0);
}

void Navigation::NextLetter() {
    if (rowCount() == 0) {
        return;
    }
    landOn(titles().nextLetter(highlightedRow(), letterAnchorRow));
}

void Navigation::PreviousLetter() {
    if (rowCount() == 0) {
        return;
    }
    landOn(titles().previousLetter(highlightedRow(), letterAnchorRow));
}

// Past the last directory the move wraps to directory 0.
void Navigation::gNextPath() {
    const int next = m_browsing.selection.directory() < m_browsing.lastDirectory
                         ? m_browsing.selection.directory() + 1
                         : 0;
    showDirectory(next);
}

void Navigation::gPrevPath() {
    const int previous = m_browsing.selection.directory() > 0
                             ? m_browsing.selection.directory() - 1
                             : std::max(m_browsing.lastDirectory, 0);
    showDirectory(previous);
}

// Neither the last directory nor the last row is ever drawn, as the draw has always been.
void Navigation::RandomIt() {
    // The engine is seeded from the clock at each call, and the directory is entered before its
    // row count is read.
    std::mt19937 engine(static_cast<std::mt19937::result_type>(m_loop.clock().now()));
    enterDirectory(randomBelow(engine, m_browsing.lastDirectory));
    setHighlightedRow(randomBelow(engine, rowCount() - 1));
    redraw();
    callHook(m_browserHooks.runEmu);
}

void Navigation::showMove() {
    redraw();
    m_soundEffects.PlayPop();
}

// At either end of the list the step returns without the pop sound, so a held key stops there
// quietly.
void Navigation::rowUpTick() {
    if (rowCount() == 0 || highlightedRow() <= 0) {
        return;
    }
    setHighlightedRow(highlightedRow() - 1);
    showMove();
}

void Navigation::rowDownTick() {
    if (rowCount() == 0 || highlightedRow() >= rowCount() - 1) {
        return;
    }
    setHighlightedRow(highlightedRow() + 1);
    showMove();
}

// With shift held the move goes by initial letter. showMove runs either way, so the redraw and pop
// happen even when nothing moved.
void Navigation::pageBackTick() {
    if (m_browsing.shiftHeld) {
        PreviousLetter();
    } else {
        gPrevPage();
    }
    showMove();
}

void Navigation::pageOnTick() {
    if (m_browsing.shiftHeld) {
        NextLetter();
    } else {
        gNextPage();
    }
    showMove();
}

// With shift held the path keys change the music piece instead, with no redraw.
void Navigation::directoryBackTick() {
    if (m_browsing.shiftHeld) {
        m_music.previousPiece();
        return;
    }
    gPrevPath();
}

void Navigation::directoryOnTick() {
    if (m_browsing.shiftHeld) {
        m_music.nextPiece();
        return;
    }
    gNextPath();
}

} // namespace arv::frontend
