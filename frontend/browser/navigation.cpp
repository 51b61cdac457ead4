// Moving the browser's highlight: a row, a page or an initial letter at a time, to the next
// or previous directory, and to a random game.
#include "frontend/browser/navigation.h"

#include <algorithm>
#include <random>
#include <string>

#include "frontend/browser/browser_hooks.h"
#include "frontend/browser/list_page.h"
#include "frontend/browser/upper_case.h"
#include "frontend/catalogue/populate_list.h"
#include "frontend/presentation/artwork.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

ui::Control& rowList(const FrontEnd& frontEnd) {
    return frontEnd.main.control("List1");
}

// The first character of a row in upper case; "" for an empty title or a row that is not
// there, which sorts before every letter.
std::string initialOf(const FrontEnd& frontEnd, int row) {
    const auto& items = rowList(frontEnd).items();
    if (row < 0 || row >= static_cast<int>(items.size())) {
        return {};
    }
    return upperCase(std::string_view(items[static_cast<std::size_t>(row)]).substr(0, 1));
}

void landOn(FrontEnd& frontEnd, int row) {
    setHighlightedRow(frontEnd, row);
    frontEnd.navigation.letterAnchorRow = row;
}

void redraw(FrontEnd& frontEnd) {
    RefreshList(frontEnd);
    cabRefresh(frontEnd);
}

void showDirectory(FrontEnd& frontEnd, int directory) {
    frontEnd.currentDirectory = directory;
    populateList(frontEnd);
    redraw(frontEnd);
}

// Int(x * n) for a uniform x in [0, 1): 0 .. n - 1, and 0 when n is 0.
int randomBelow(std::mt19937& engine, int n) {
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    return std::max(0, static_cast<int>(uniform(engine) * n));
}

} // namespace

int highlightedRow(const FrontEnd& frontEnd) {
    return rowList(frontEnd).listIndex();
}

void setHighlightedRow(FrontEnd& frontEnd, int row) {
    rowList(frontEnd).setListIndex(row);
}

int rowCount(const FrontEnd& frontEnd) {
    return static_cast<int>(rowList(frontEnd).items().size());
}

int pageStep(const FrontEnd& frontEnd) {
    return 2 * frontEnd.listPage.highlightSlot;
}

void gNextPage(FrontEnd& frontEnd) {
    if (rowCount(frontEnd) == 0) {
        return;
    }
    const int row = highlightedRow(frontEnd);
    const int remaining = rowCount(frontEnd) - 1 - row;
    landOn(frontEnd,
           remaining <= pageStep(frontEnd) ? rowCount(frontEnd) - 1 : row + pageStep(frontEnd));
}

void gPrevPage(FrontEnd& frontEnd) {
    if (rowCount(frontEnd) == 0) {
        return;
    }
    const int row = highlightedRow(frontEnd);
    landOn(frontEnd, row > pageStep(frontEnd) ? row - pageStep(frontEnd) : 0);
}

void NextLetter(FrontEnd& frontEnd) {
    if (rowCount(frontEnd) == 0) {
        return;
    }
    const std::string anchor = initialOf(frontEnd, frontEnd.navigation.letterAnchorRow);
    int row = highlightedRow(frontEnd);
    while (row < rowCount(frontEnd) - 1 && !(initialOf(frontEnd, row) > anchor)) {
        ++row;
    }
    landOn(frontEnd, row);
}

void PreviousLetter(FrontEnd& frontEnd) {
    if (rowCount(frontEnd) == 0) {
        return;
    }
    const std::string anchor = initialOf(frontEnd, frontEnd.navigation.letterAnchorRow);
    int row = highlightedRow(frontEnd);
    while (row > 0 && !(initialOf(frontEnd, row) < anchor)) {
        --row;
    }
    landOn(frontEnd, row);
}

void gNextPath(FrontEnd& frontEnd) {
    const int next =
        frontEnd.currentDirectory < frontEnd.lastDirectory ? frontEnd.currentDirectory + 1 : 0;
    showDirectory(frontEnd, next);
}

void gPrevPath(FrontEnd& frontEnd) {
    const int previous = frontEnd.currentDirectory > 0 ? frontEnd.currentDirectory - 1
                                                       : std::max(frontEnd.lastDirectory, 0);
    showDirectory(frontEnd, previous);
}

// Neither the last directory nor the last row is ever drawn, as the draw has always been.
void RandomIt(FrontEnd& frontEnd) {
    std::mt19937 engine(
        static_cast<std::mt19937::result_type>(frontEnd.services.loop.clock().now()));
    showDirectory(frontEnd, randomBelow(engine, frontEnd.lastDirectory));
    setHighlightedRow(frontEnd, randomBelow(engine, rowCount(frontEnd) - 1));
    redraw(frontEnd);
    callHook(frontEnd.browserHooks.runEmu);
}

void showMove(FrontEnd& frontEnd) {
    redraw(frontEnd);
    callHook(frontEnd.browserHooks.PlayPop);
}

void rowUpTick(FrontEnd& frontEnd) {
    if (rowCount(frontEnd) == 0 || highlightedRow(frontEnd) <= 0) {
        return;
    }
    setHighlightedRow(frontEnd, highlightedRow(frontEnd) - 1);
    showMove(frontEnd);
}

void rowDownTick(FrontEnd& frontEnd) {
    if (rowCount(frontEnd) == 0 || highlightedRow(frontEnd) >= rowCount(frontEnd) - 1) {
        return;
    }
    setHighlightedRow(frontEnd, highlightedRow(frontEnd) + 1);
    showMove(frontEnd);
}

void pageBackTick(FrontEnd& frontEnd) {
    if (frontEnd.shiftHeld) {
        PreviousLetter(frontEnd);
    } else {
        gPrevPage(frontEnd);
    }
    showMove(frontEnd);
}

void pageOnTick(FrontEnd& frontEnd) {
    if (frontEnd.shiftHeld) {
        NextLetter(frontEnd);
    } else {
        gNextPage(frontEnd);
    }
    showMove(frontEnd);
}

void directoryBackTick(FrontEnd& frontEnd) {
    if (frontEnd.shiftHeld) {
        callHook(frontEnd.browserHooks.previousPiece);
        return;
    }
    gPrevPath(frontEnd);
    redraw(frontEnd);
}

void directoryOnTick(FrontEnd& frontEnd) {
    if (frontEnd.shiftHeld) {
        callHook(frontEnd.browserHooks.nextPiece);
        return;
    }
    gNextPath(frontEnd);
    redraw(frontEnd);
}

} // namespace arv::frontend
