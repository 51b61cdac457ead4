// Moving the browser's highlight: a row, a page or an initial letter at a time, to the next
// or previous directory, and to a random game.
#pragma once

namespace arv::frontend {

class FrontEnd;

struct Navigation {
    // The row whose initial the letter jumps compare against; page and letter jumps set it.
    int letterAnchorRow = 0;
};

// The highlighted row is the selected entry of the hidden row list `List1`.
int highlightedRow(const FrontEnd& frontEnd);
void setHighlightedRow(FrontEnd& frontEnd, int row);
int rowCount(const FrontEnd& frontEnd);
// Rows a page jump moves: twice the highlighted slot.
int pageStep(const FrontEnd& frontEnd);

// Page and letter jumps land on the first or last row at the ends and never wrap; they do
// not redraw.
void gNextPage(FrontEnd& frontEnd);
void gPrevPage(FrontEnd& frontEnd);
void NextLetter(FrontEnd& frontEnd);
void PreviousLetter(FrontEnd& frontEnd);
// The next or previous directory, wrapping around, shown from its first row.
void gNextPath(FrontEnd& frontEnd);
void gPrevPath(FrontEnd& frontEnd);
// A random directory and row, then the launch.
void RandomIt(FrontEnd& frontEnd);

// Redraws the page and the artwork and plays the move sound.
void showMove(FrontEnd& frontEnd);

// The ticks of the repeat timers `timUp`, `timdown`, `timleft`, `timright`, `timPp` and
// `timNp`.
void rowUpTick(FrontEnd& frontEnd);
void rowDownTick(FrontEnd& frontEnd);
void pageBackTick(FrontEnd& frontEnd);
void pageOnTick(FrontEnd& frontEnd);
void directoryBackTick(FrontEnd& frontEnd);
void directoryOnTick(FrontEnd& frontEnd);

} // namespace arv::frontend
