// Moving the browser's highlight: a row, a page or an initial letter at a time, to the next
// or previous directory, and to a random game.
#pragma once

#include "platform/ui/event_loop.h"

namespace arv::frontend {

class CatalogueView;
class ListPage;
class MainForm;
class Music;
class SoundEffects;
class TitleIndex;
struct BrowserHooks;
struct BrowsingState;

class Navigation final {
public:
    struct Collaborators {
        BrowserHooks& browserHooks;
        BrowsingState& browsing;
        CatalogueView& catalogueView;
        ListPage& listPage;
        ui::EventLoop& loop;
        MainForm& main;
        Music& music;
        SoundEffects& soundEffects;
    };

    explicit Navigation(const Collaborators& with);

    // The row whose initial the letter jumps compare against; page and letter jumps set it.
    int letterAnchorRow = 0;

    // The highlighted row of the shown directory; setting it moves quietly, `redraw` shows it.
    int highlightedRow() const;
    void setHighlightedRow(int row);
    int rowCount() const;
    // The titles of the row list, for letter jumps and the search.
    const TitleIndex& titles() const;
    // Rows a page jump moves: twice the highlighted slot.
    int pageStep() const;
    // Page and letter jumps land on the first or last row at the ends and never wrap; they do
    // not redraw.
    void gNextPage();
    void gPrevPage();
    void NextLetter();
    void PreviousLetter();
    // The next or previous directory, wrapping around, shown from its first row.
    void gNextPath();
    void gPrevPath();
    // A random directory and row, then the launch.
    void RandomIt();
    // Redraws the page and the artwork and plays the move sound.
    void showMove();
    // Shows the selection: the page, then the artwork, which starts the previews of the
    // highlighted game.
    void redraw();
    // The ticks of the repeat timers `timUp`, `timdown`, `timleft`, `timright`, `timPp` and
    // `timNp`.
    void rowUpTick();
    void rowDownTick();
    void pageBackTick();
    void pageOnTick();
    void directoryBackTick();
    void directoryOnTick();

private:
    void wireArrows();
    // The directory's rows in the list, from its first; `showDirectory` also draws them.
    void enterDirectory(int directory);
    void showDirectory(int directory);
    void landOn(int row);

    BrowserHooks& m_browserHooks;
    BrowsingState& m_browsing;
    CatalogueView& m_catalogueView;
    ListPage& m_listPage;
    ui::EventLoop& m_loop;
    MainForm& m_main;
    Music& m_music;
    SoundEffects& m_soundEffects;
};

} // namespace arv::frontend
