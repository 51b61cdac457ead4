// The artwork of the highlighted game in the five boxes of the skin, and the thumbnails of a
// picture list. Lookups are existence probes only, so a refresh fits in a scroll step.
#include "frontend/presentation/artwork.h"

#include <array>
#include <vector>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "common/text_compare.h"
#include "frontend/catalogue/artwork_name.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/settings.h"
#include "platform/file_status_scope.h"

namespace arv::frontend {

namespace {

using Kind = Artwork::Kind;
using KindInfo = Artwork::KindInfo;
using Game = Artwork::Game;

// Always processed in this order.
constexpr std::array<KindInfo, 5> kKinds = {{
    {Kind::Screenshot, "snap", &MainForm::screenPicture, &MainForm::screenBox,
     &SkinLayout::showScreen, 6},
    {Kind::Title, "titles", &MainForm::tscreenPicture, &MainForm::tscreenBox,
     &SkinLayout::showTitle, std::nullopt},
    {Kind::Marquee, "marquees", &MainForm::marqueePicture, &MainForm::marqueeBox,
     &SkinLayout::showMarquee, 3},
    {Kind::Flyer, "flyers", &MainForm::flyerPicture, &MainForm::flyerBox, &SkinLayout::showFlyer,
     4},
    {Kind::Cabinet, "cabinets", &MainForm::cabinetPicture, &MainForm::cabinetBox,
     &SkinLayout::showCabinet, 5},
}};

// Pairs a list style name with the artwork folder that holds the thumbnails for that style.
struct ThumbnailStyle {
    const char* style;
    const char* folder;
};

// thumbnailFolderFor looks these up by exact name; for example "titlesnap" gives the "titles"
// folder with a trailing separator.
constexpr std::array<ThumbnailStyle, 5> kThumbnailStyles = {{
    {"flyer", "flyers"},
    {"cabinet", "cabinets"},
    {"snap", "snap"},
    {"titlesnap", "titles"},
    {"marquee", "marquees"},
}};

std::string kindFolder(const KindInfo& info) {
    return withTrailingSeparator(info.folder);
}

// name points at romName or cloneOf of the Game that was searched, so a match must not outlive
// that Game.
struct FolderMatch {
    std::size_t folder = 0;
    const std::string* name = nullptr;
    std::string extension;
    bool found = false;
};

// The search order is folders first, then romName before cloneOf, then .png before .jpg; the first
// file found wins. If folder 0 holds the clone's .jpg and folder 1 the rom's .png, folder 0 and
// the clone's .jpg are returned.
FolderMatch searchFolders(FileSystem& fs, const std::vector<std::string>& folders,
                          const std::string& kind, const Game& game) {
    for (std::size_t index = 0; index < folders.size(); ++index) {
        const std::string base = folders[index] + kind;
        for (const std::string* name : {&game.romName, &game.cloneOf}) {
            for (const char* extension : {".png", ".jpg"}) {
                if (fs.fileExists(base + *name + extension)) {
                    return {index, name, extension, true};
                }
            }
        }
    }
    // When nothing is found, the result is the last folder with the cloneOf name and .png, or
    // folder 0 for an empty list, where callers use an empty root; found is false.
    return {folders.empty() ? 0 : folders.size() - 1, &game.cloneOf, ".png", false};
}

// The highlighted slot first, then the ones before it, then the ones after it.
std::vector<int> slotOrder(const Artwork::PageSlots& page) {
    // Example: highlighted 2 of 5 gives 2, 0, 1, 3, 4.
    std::vector<int> order{page.highlighted};
    for (int slot = 0; slot < page.highlighted; ++slot) {
        order.push_back(slot);
    }
    for (int slot = page.highlighted + 1; slot < page.count; ++slot) {
        order.push_back(slot);
    }
    return order;
}

FitBox fitBoxOf(const ui::Control& box) {
    // The fields run height, width, top, left, the same order LoadPng takes them in.
    return {box.height(), box.width(), box.top(), box.left()};
}

// clear also drops the picture; without it the hidden control keeps the old picture.
void hideSlot(ui::Control& image, bool clear) {
    image.setVisible(false);
    if (clear) {
        image.clearPicture();
    }
}

} // namespace

Artwork::Artwork(const Collaborators& with)
    : m_bookKeeping(with.bookKeeping), m_browsing(with.browsing), m_catalogue(with.catalogue),
      m_desktop(with.desktop), m_fs(with.fs), m_main(with.main), m_outsideNames(with.outsideNames),
      m_pictureLoader(with.pictureLoader), m_previewHandOver(with.previewHandOver),
      m_previewHooks(with.previewHooks), m_settings(with.settings), m_skinLayout(with.skinLayout) {
    // The decoder's ready signal runs showArrivedPictures; the destructor removes the listener, so
    // the decoder does not call back into a destroyed Artwork.
    m_desktop.pictureDecoder().setReadyListener([this] { showArrivedPictures(); });
}

Artwork::~Artwork() {
    m_desktop.pictureDecoder().setReadyListener({});
}

void Artwork::await(const ui::Control& image, std::function<void()> show) {
    // Controls without an index share the key -1; a second await for the same control replaces the
    // first, so only the newest request is shown.
    m_waiting[{image.name(), image.index().value_or(-1)}] = std::move(show);
}

void Artwork::forget(const ui::Control& image) {
    // Called before each new load, so a pending callback for an older picture cannot paint over a
    // newer one.
    m_waiting.erase({image.name(), image.index().value_or(-1)});
}

// Each shows its picture if it is ready, or waits again.
void Artwork::showArrivedPictures() {
    // The scope covers every callback of one round.
    const FileStatusScope sameFilesThroughout(m_fs);
    // The map is emptied before any callback runs, so a callback that awaits again goes into the
    // fresh map and is not revisited in this loop.
    for (auto& [control, show] : std::exchange(m_waiting, {})) {
        show();
    }
}

std::optional<Game> Artwork::gameAt(int row) const {
    const DirectoryList& list = m_catalogue.list(m_browsing.selection.directory());
    // Negative rows and rows past the end give no game.
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(row);
    // Fields 0 and 4 go through artworkNameOf with the emulator of field 5; field 1 is kept
    // unchanged.
    const std::string_view emulator = list.field(index, 5);
    return Game{artworkNameOf(emulator, list.field(index, 0)), std::string(list.field(index, 1)),
                artworkNameOf(emulator, list.field(index, 4)), std::string(emulator)};
}

int Artwork::currentRow() const {
    return m_browsing.selection.row();
}

bool Artwork::processed(const KindInfo& info) const {
    const SkinLayout& layout = m_skinLayout;
    const bool shown = layout.*info.show;
    // Screenshot and marquee are processed even in a skin that hides them when cab previews are
    // on, since handOver passes their files to the previews.
    const bool feedsPreviews = info.kind == Kind::Screenshot || info.kind == Kind::Marquee;
    return shown || (feedsPreviews && m_settings.useCabPreviews);
}

void Artwork::display(const KindInfo& info, const std::string& path) {
    // A processed but hidden kind stops here, after its hand-over has already been made.
    if (!(m_skinLayout.*info.show)) {
        return;
    }
    MainForm& main = m_main;
    ui::Control& image = (main.*info.image)();
    const FitBox box = fitBoxOf((main.*info.layoutRect)());
    forget(image);
    // While the picture is not ready, a box that still shows a picture keeps it; only an empty or
    // hidden box gets the placeholder.
    if (!m_pictureLoader.pictureReady(path, image, box, ui::Urgency::Now)) {
        // info lives in the static kKinds array, so holding it by reference in the callback stays
        // valid; path is copied.
        await(image, [this, &info, path] { display(info, path); });
        if (!image.visible() || !image.picture()) {
            m_pictureLoader.showPlaceholderIn(image, box);
        }
        return;
    }
    image.setVisible(true);
    // Boxes use the placeholder flag set; thumbnails clear it before loading.
    m_pictureLoader.setUsePlaceholder(true);
    ignoreFailure([&] {
        return m_pictureLoader.LoadPng(path, image, box.height, box.width, box.top, box.left);
    });
}

void Artwork::handOver(const KindInfo& info, const std::string& root, const std::string& fileName) {
    PreviewHandOver& previews = m_previewHandOver;
    if (info.kind == Kind::Screenshot) {
        previews.snapArtRoot = root;
        previews.snapFileName = fileName;
    } else if (info.kind == Kind::Marquee) {
        // The marquee preview is given its kind's folder; the snap preview is given only the root.
        previews.marqueeFolder = root + kindFolder(info);
        previews.marqueeFileName = fileName;
    }
}

std::vector<Artwork::BoxPicture> Artwork::boxPictures(const Game& game) {
    // The emulator name is compared here without regard to case.
    return equalsIgnoreCase(game.emulator, "MAME") ? mameKindPictures(game)
                                                   : folderKindPictures(game);
}

std::vector<Artwork::BoxPicture> Artwork::mameKindPictures(const Game& game) {
    FileSystem& fs = m_fs;
    const std::string& root = m_catalogue.primaryArtworkDir;
    std::vector<BoxPicture> pictures;
    for (const KindInfo& info : kKinds) {
        if (!processed(info)) {
            continue;
        }
        const std::string folder = root + kindFolder(info);
        // Only the primary folder and only .png are tried; cloneOf is taken without checking that
        // its file exists.
        const std::string& name =
            fs.fileExists(folder + game.romName + ".png") ? game.romName : game.cloneOf;
        pictures.push_back({&info, root, name + ".png", folder + name + ".png"});
    }
    return pictures;
}

std::vector<Artwork::BoxPicture> Artwork::folderKindPictures(const Game& game) {
    const std::vector<std::string>& folders = m_catalogue.artworkDirs;
    std::optional<FolderMatch> reused;
    std::vector<BoxPicture> pictures;
    for (const KindInfo& info : kKinds) {
        if (!processed(info)) {
            continue;
        }
        FolderMatch match;
        // Once one kind has found its folder, every later kind uses the same folder and name with
        // .png, without probing. Example: a snap found as the rom's .jpg in folder 2 makes the
        // titles path the rom's .png in folder 2.
        if (reused) {
            match = *reused;
            match.extension = ".png";
        } else {
            match = searchFolders(m_fs, folders, kindFolder(info), game);
            // A miss is not kept, so the next kind searches every folder again.
            if (match.found) {
                reused = match;
            }
        }
        const std::string root = folders.empty() ? std::string() : folders[match.folder];
        const std::string fileName = *match.name + match.extension;
        pictures.push_back({&info, root, fileName, root + kindFolder(info) + fileName});
    }
    return pictures;
}

void Artwork::stopPreviews() {
    // Previews stop before the boxes change; armPreviews turns the check timer back on afterwards
    // when the skin and settings call for it.
    m_main.timCheckForVid().setEnabled(false);
    callHook(m_previewHooks.stopForRefresh);
}

void Artwork::armPreviews() {
    const SkinLayout& layout = m_skinLayout;
    const Settings& settings = m_settings;
    if ((settings.useCabPreviews && layout.show3dCabinet) ||
        (settings.useRealPreviews && layout.showScreen)) {
        m_main.timCheckForVid().setEnabled(true);
    }
}

std::optional<std::string> Artwork::findThumbnail(const Game& game, const std::string& arraytype) {
    if (!m_outsideNames.admitsGame(game.emulator, game.romName, game.cloneOf)) {
        return std::nullopt;
    }
    FileSystem& fs = m_fs;
    // Here the emulator's name must match exactly.
    const std::vector<std::string> roots =
        game.emulator == "MAME" ? std::vector<std::string>{m_catalogue.primaryArtworkDir}
                                : m_catalogue.artworkDirs;
    // The roots are tried in order, romName before cloneOf, and only .png counts.
    for (const std::string& root : roots) {
        for (const std::string* name : {&game.romName, &game.cloneOf}) {
            const std::string path = root + arraytype + *name + ".png";
            if (fs.fileExists(path)) {
                return path;
            }
        }
    }
    return std::nullopt;
}

void Artwork::fillSlot(int slot, const std::optional<std::string>& path) {
    MainForm& main = m_main;
    ui::Control& image = main.listPicture(slot);
    const ui::Control& cell = main.listBox(slot);
    forget(image);
    if (path) {
        const FitBox box = fitBoxOf(cell);
        if (!m_pictureLoader.pictureReady(*path, image, box, ui::Urgency::Now)) {
            // The optional path is copied into the callback, so it outlives this call.
            await(image, [this, slot, path] { thumbnailArrived(slot, *path); });
            if (!image.visible() || !image.picture()) {
                showStandIn(image, cell);
            }
            return;
        }
        m_pictureLoader.setUsePlaceholder(false);
        if (m_pictureLoader.LoadPng(*path, image, box.height, box.width, box.top, box.left)) {
            return;
        }
    }
    // A picture that cannot be decoded gets the same stand-in as a missing one.
    showStandIn(image, cell);
}

void Artwork::showStandIn(ui::Control& image, const ui::Control& cell) {
    const ui::Control& notFound = m_main.notFoundPicture();
    image.setVisible(false);
    // The control is hidden while it is moved and resized to the whole cell, then shown stretched
    // with the not-found picture.
    image.move(cell.left(), cell.top(), cell.width(), cell.height());
    image.setVisible(true);
    image.setStretch(true);
    image.setPicture(notFound.picture(), notFound.pictureSource());
}

// The grid may have been rebuilt or given up for a text list meanwhile.
void Artwork::thumbnailArrived(int slot, const std::string& path) {
    const MainForm& main = m_main;
    // The style must still be a thumbnail style and both the slot's picture and its cell must
    // still exist.
    if (!thumbnailFolderFor(m_skinLayout.listStyle) || !main.findListPicture(slot) ||
        !main.findListBox(slot)) {
        return;
    }
    fillSlot(slot, path);
    // The frame follows the picture's bounds, so a highlighted thumbnail that arrives late must be
    // framed again.
    if (slot == m_slots.highlighted) {
        frameHighlightedSlot();
    }
}

void Artwork::loadNotFoundPicture() {
    FileSystem& fs = m_fs;
    // CurrentSkin is stored enclosed in backslashes, so it joins ThemesDir and the file name
    // directly.
    const std::string path = m_settings.ThemesDir + m_bookKeeping.CurrentSkin + "NotFound.gif";
    if (!fs.fileExists(path)) {
        return;
    }
    // A file that fails to decode leaves the previous not-found picture in place.
    if (auto picture = m_desktop.pictureDecoder().loadPicture(fs.resolve(path))) {
        m_main.notFoundPicture().setPicture(std::move(picture), path);
    }
}

void Artwork::frameHighlightedSlot() {
    MainForm& main = m_main;
    const int slot = m_slots.highlighted;
    ui::Control& frame = main.highlightFrame();
    frame.setVisible(false);
    const ui::Control* image = main.findListPicture(slot);
    // The frame hugs the picture when one is loaded, otherwise the cell; with neither, the frame
    // stays hidden.
    const ui::Control* rect = image && image->picture() ? image : main.findListBox(slot);
    if (!rect) {
        return;
    }
    // The border is drawn inside the frame's rectangle, so growing the rectangle by the border
    // on every side puts the whole border just outside the thumbnail.
    const double border = frame.borderWidth() * ui::kTwipsPerPixel;
    frame.move(rect->left() - border, rect->top() - border, rect->width() + 2 * border,
               rect->height() + 2 * border);
    // Brought to the front so that neighbouring thumbnails do not cover it.
    frame.bringToFront();
    frame.setVisible(true);
}

std::optional<std::string> thumbnailFolderFor(std::string_view listStyle) {
    for (const ThumbnailStyle& style : kThumbnailStyles) {
        // The match is exact and case-sensitive; an unknown style gives no folder.
        if (listStyle == style.style) {
            return withTrailingSeparator(style.folder);
        }
    }
    return std::nullopt;
}

std::optional<std::string> Artwork::highlightedArtworkPath(std::string_view folder) {
    const auto game = gameAt(currentRow());
    if (!game || !m_outsideNames.admitsGame(game->emulator, game->romName, game->cloneOf)) {
        return std::nullopt;
    }
    FileSystem& fs = m_fs;
    const std::string kind = withTrailingSeparator(folder);
    // The same rules as the boxes use, for one folder; the path returned may name a file that does
    // not exist.
    if (equalsIgnoreCase(game->emulator, "MAME")) {
        const std::string base = m_catalogue.primaryArtworkDir + kind;
        const std::string& name =
            fs.fileExists(base + game->romName + ".png") ? game->romName : game->cloneOf;
        return base + name + ".png";
    }
    const std::vector<std::string>& folders = m_catalogue.artworkDirs;
    const FolderMatch match = searchFolders(fs, folders, kind, *game);
    const std::string root = folders.empty() ? std::string() : folders[match.folder];
    return root + kind + *match.name + match.extension;
}

std::optional<int> zoomPageFor(Artwork::Kind kind) {
    for (const KindInfo& info : kKinds) {
        if (info.kind == kind) {
            // The title kind has no zoom page, and that result cannot be told apart from a kind
            // that is not in the table.
            return info.zoomPage;
        }
    }
    return std::nullopt;
}

void Artwork::showPlaceholders() {
    MainForm& main = m_main;
    for (const KindInfo& info : kKinds) {
        if (!processed(info)) {
            continue;
        }
        // Every processed kind clears its preview hand-over, even when the skin hides its box.
        handOver(info, "", "");
        if (!(m_skinLayout.*info.show)) {
            continue;
        }
        ui::Control& image = (main.*info.image)();
        forget(image);
        hideSlot(image, true);
        m_pictureLoader.showPlaceholderIn(image, fitBoxOf((main.*info.layoutRect)()));
    }
}

// A redraw asks about each picture file several times (found, ready, fresh); the disk is
// asked once.
void Artwork::cabRefresh() {
    const FileStatusScope sameFilesThroughout(m_fs);
    // This must be set before boxPictures runs, since processed() reads it to decide which kinds
    // are handed to the previews.
    m_settings.useCabPreviews = m_skinLayout.show3dCabinet;
    stopPreviews();
    const int row = currentRow();
    const auto game = gameAt(row);
    // An empty directory has no game: its boxes show the placeholders, not the last game's art.
    if (!game || !m_outsideNames.admitsGame(game->emulator, game->romName, game->cloneOf)) {
        showPlaceholders();
    } else {
        for (const BoxPicture& picture : boxPictures(*game)) {
            handOver(*picture.info, picture.root, picture.fileName);
            display(*picture.info, picture.path);
        }
    }
    armPreviews();
    // The neighbours' decoding is asked for only after the current game's boxes have been
    // requested.
    decodeBoxesAhead(row);
}

void Artwork::decodeAhead(const std::string& path, const ui::Control& image,
                          const ui::Control& box) {
    // A picture ready already needs nothing more.
    ignoreFailure([&] {
        return m_pictureLoader.pictureReady(path, image, fitBoxOf(box), ui::Urgency::Ahead);
    });
}

void Artwork::decodeBoxesAhead(int row) {
    MainForm& main = m_main;
    // The next row is tried before the previous one; gameAt gives nothing past either end.
    for (const int next : {row + 1, row - 1}) {
        const auto game = gameAt(next);
        // A refused name is told when its row is highlighted, not while it waits nearby.
        if (!game || !staysInFolder(game->romName) || !staysInFolder(game->cloneOf)) {
            continue;
        }
        for (const BoxPicture& picture : boxPictures(*game)) {
            const KindInfo& info = *picture.info;
            if (m_skinLayout.*info.show) {
                decodeAhead(picture.path, (main.*info.image)(), (main.*info.layoutRect)());
            }
        }
    }
}

void Artwork::decodeThumbnailsAhead(int row, const std::string& arraytype) {
    MainForm& main = m_main;
    // firstRow is the row shown in slot 0. Example: row 10 highlighted in slot 2 of 6 gives
    // firstRow 8; row 14 is decoded for slot 5's cell and row 7 for slot 0's.
    const int firstRow = row - m_slots.highlighted;
    const int lastSlot = m_slots.count - 1;
    for (const auto& [slot, slotRow] :
         {std::pair{lastSlot, firstRow + lastSlot + 1}, std::pair{0, firstRow - 1}}) {
        const ui::Control* image = main.findListPicture(slot);
        const ui::Control* cell = main.findListBox(slot);
        const auto game = gameAt(slotRow);
        if (!image || !cell || !game) {
            continue;
        }
        if (const auto path = findThumbnail(*game, arraytype)) {
            decodeAhead(*path, *image, *cell);
        }
    }
}

void Artwork::shootScreens(const std::string& arraytype, PageSlots slots) {
    const FileStatusScope sameFilesThroughout(m_fs);
    m_slots = slots;
    MainForm& main = m_main;
    const int row = currentRow();
    const ui::Control& rows = main.rowList();
    // The path label changes only when the row lies within the row list's items.
    if (row >= 0 && static_cast<std::size_t>(row) < rows.items().size()) {
        main.pathLabel().setText(rows.items()[static_cast<std::size_t>(row)]);
    }
    // Reloaded on every page, so a skin change is picked up.
    loadNotFoundPicture();
    const int highlightSlot = slots.highlighted;
    bool pastTheEnd = false;
    for (int slot : slotOrder(slots)) {
        ui::Control* image = main.findListPicture(slot);
        if (!image) {
            continue;
        }
        const ui::Control* cell = main.findListBox(slot);
        // A missing cell does not stop the slot; only a cell that exists with no area hides and
        // clears it.
        if (cell && !(cell->width() > 0 && cell->height() > 0)) {
            hideSlot(*image, true); // a cell sized to nothing shows nothing
            continue;
        }
        const int slotRow = row - highlightSlot + slot;
        const auto game = gameAt(slotRow);
        // Slots after the highlight come in ascending order, so once one has no game, it and every
        // later slot count as past the end.
        if (slot > highlightSlot && !game) {
            pastTheEnd = true;
        }
        if (slotRow < 0 || pastTheEnd || !game) {
            forget(*image);
            // Slots before the first row are hidden but keep their pictures; slots past the end
            // are cleared as well.
            hideSlot(*image, pastTheEnd);
            continue;
        }
        fillSlot(slot, findThumbnail(*game, arraytype));
    }
    // Framed after all the slots are filled, so the frame can follow the highlighted picture.
    frameHighlightedSlot();
    decodeThumbnailsAhead(row, arraytype);
}

} // namespace arv::frontend
