// The state and the presentation every front-end library's fixture stands on: the main form,
// its artwork and list page, and the selection wired as the composition root wires it.
#pragma once

#include "frontend/browser/browser_hooks.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/presentation/artwork.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/outside_names.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/key_bindings.h"
#include "frontend/state/save_failures.h"
#include "frontend/state/settings.h"
#include "platform/file_system.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"
#include "shared/ui/load_png.h"

namespace arv::test {

// Members are constructed in declaration order, so main, artwork and listPage come after every
// part they are given; moving them up would hand them parts not yet constructed. Only
// outsideNames, pictureLoader and those three take arguments, the rest are default-constructed.
struct PresentationParts {
    PresentationParts(FileSystem& fs, ui::Desktop& desktop, ui::EventLoop& loop)
        : outsideNames({.desktop = desktop}), pictureLoader(fs, LoadMode::FrontEnd), main(desktop),
          artwork({.bookKeeping = bookKeeping,
                   .browsing = browsing,
                   .catalogue = catalogue,
                   .desktop = desktop,
                   .fs = fs,
                   .main = main,
                   .outsideNames = outsideNames,
                   .pictureLoader = pictureLoader,
                   .previewHandOver = previewHandOver,
                   .previewHooks = previewHooks,
                   .settings = settings,
                   .skinLayout = skinLayout}),
          listPage({.artwork = artwork,
                    .hooks = listPageHooks,
                    .loop = loop,
                    .main = main,
                    .selection = browsing.selection,
                    .settings = settings,
                    .skinLayout = skinLayout,
                    .skinScheme = skinScheme}) {
        // Wiring runs in the body, once every member has been constructed.
        wireSelection();
    }
    // Not copyable: the selection's callbacks capture this and reach this object's list page and
    // artwork.
    PresentationParts(const PresentationParts&) = delete;
    PresentationParts& operator=(const PresentationParts&) = delete;

    frontend::OutsideNames outsideNames;
    frontend::Settings settings;
    frontend::SaveFailures saveFailures;
    frontend::BookKeeping bookKeeping;
    frontend::KeyBindings keys;
    frontend::BrowsingState browsing;
    frontend::Catalogue catalogue;
    PictureLoader pictureLoader;
    frontend::SkinLayout skinLayout;
    frontend::SkinScheme skinScheme;
    frontend::PreviewHandOver previewHandOver;
    frontend::PreviewHooks previewHooks;
    frontend::BrowserHooks browserHooks;
    frontend::ListPageHooks listPageHooks;

    frontend::MainForm main;
    frontend::Artwork artwork;
    frontend::ListPage listPage;

private:
    // The hidden row list takes every move, and a shown move draws the page, then the artwork.
    void wireSelection() {
        frontend::Selection& selection = browsing.selection;
        // Each row the selection moves to is handed to listPage.placeHighlight, and its result
        // goes back to the selection.
        selection.mirrorRowsInto([this](int row) { return listPage.placeHighlight(row); });
        selection.follow([this] { listPage.RefreshList(); });
        selection.follow([this] { artwork.cabRefresh(); });
    }
};

} // namespace arv::test
