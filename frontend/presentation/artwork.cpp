// The artwork of the highlighted game in the five boxes of the skin, and the thumbnails of a
// picture list. Lookups are existence probes only, so a refresh fits in a scroll step.
#include "frontend/presentation/artwork.h"

#include <array>
#include <vector>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "common/text_compare.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

enum class Kind { Screenshot, Title, Marquee, Flyer, Cabinet };

struct KindInfo {
    Kind kind;
    const char* folder;
    const char* image;
    const char* layoutRect;
    bool SkinLayout::*show;
    std::optional<int> zoomPage;
};

// Always processed in this order.
constexpr std::array<KindInfo, 5> kKinds = {{
    {Kind::Screenshot, "snap", "screen", "xscreen", &SkinLayout::showScreen, 6},
    {Kind::Title, "titles", "tscreen", "xtscreen", &SkinLayout::showTitle, std::nullopt},
    {Kind::Marquee, "marquees", "marquee", "xmarquee", &SkinLayout::showMarquee, 3},
    {Kind::Flyer, "flyers", "flyer", "xflyer", &SkinLayout::showFlyer, 4},
    {Kind::Cabinet, "cabinets", "cabinet", "xcabinet", &SkinLayout::showCabinet, 5},
}};

struct ThumbnailStyle {
    const char* style;
    const char* folder;
};

constexpr std::array<ThumbnailStyle, 5> kThumbnailStyles = {{
    {"flyer", "flyers"},
    {"cabinet", "cabinets"},
    {"snap", "snap"},
    {"titlesnap", "titles"},
    {"marquee", "marquees"},
}};

// The fields of the highlighted row the lookups use.
struct Game {
    std::string romName;
    std::string description;
    std::string cloneOf;
    std::string emulator;
};

std::optional<Game> gameAt(const FrontEnd& frontEnd, int row) {
    const DirectoryList& list = frontEnd.catalogue.list(frontEnd.currentDirectory);
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(row);
    return Game{std::string(list.field(index, 0)), std::string(list.field(index, 1)),
                std::string(list.field(index, 4)), std::string(list.field(index, 5))};
}

int currentRow(const FrontEnd& frontEnd) {
    return frontEnd.main.control("List1").listIndex();
}

std::string kindFolder(const KindInfo& info) {
    return withTrailingSeparator(info.folder);
}

// Processed: the lookup runs; displayed: the box shows the result.
bool processed(const FrontEnd& frontEnd, const KindInfo& info) {
    const SkinLayout& layout = frontEnd.skinLayout;
    const bool shown = layout.*info.show;
    const bool feedsPreviews = info.kind == Kind::Screenshot || info.kind == Kind::Marquee;
    return shown || (feedsPreviews && frontEnd.settings.useCabPreviews);
}

void display(FrontEnd& frontEnd, const KindInfo& info, const std::string& path) {
    if (!(frontEnd.skinLayout.*info.show)) {
        return;
    }
    MainForm& main = frontEnd.main;
    ui::Control& image = main.control(info.image);
    const ui::Control& box = main.control(info.layoutRect);
    image.setVisible(true);
    frontEnd.pictureLoader.setUsePlaceholder(true);
    ignoreFailure([&] {
        return frontEnd.pictureLoader.LoadPng(path, image, box.height(), box.width(), box.top(),
                                              box.left());
    });
}

void handOver(FrontEnd& frontEnd, const KindInfo& info, const std::string& root,
              const std::string& fileName) {
    PreviewHandOver& previews = frontEnd.previewHandOver;
    if (info.kind == Kind::Screenshot) {
        previews.snapArtRoot = root;
        previews.snapFileName = fileName;
    } else if (info.kind == Kind::Marquee) {
        previews.marqueeFolder = root + kindFolder(info);
        previews.marqueeFileName = fileName;
    }
}

void refreshMameKinds(FrontEnd& frontEnd, const Game& game) {
    FileSystem& fs = frontEnd.services.fs;
    const std::string& root = frontEnd.catalogue.primaryArtworkDir;
    for (const KindInfo& info : kKinds) {
        if (!processed(frontEnd, info)) {
            continue;
        }
        const std::string folder = root + kindFolder(info);
        const std::string& name =
            fs.fileExists(folder + game.romName + ".png") ? game.romName : game.cloneOf;
        handOver(frontEnd, info, root, name + ".png");
        display(frontEnd, info, folder + name + ".png");
    }
}

struct FolderMatch {
    std::size_t folder = 0;
    const std::string* name = nullptr;
    std::string extension;
    bool found = false;
};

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
    return {folders.empty() ? 0 : folders.size() - 1, &game.cloneOf, ".png", false};
}

// The first kind searches the artwork folders; once one search found a file, later kinds
// take the same folder and name with ".png" without searching.
void refreshFolderKinds(FrontEnd& frontEnd, const Game& game) {
    const std::vector<std::string>& folders = frontEnd.catalogue.artworkDirs;
    std::optional<FolderMatch> reused;
    for (const KindInfo& info : kKinds) {
        if (!processed(frontEnd, info)) {
            continue;
        }
        FolderMatch match;
        if (reused) {
            match = *reused;
            match.extension = ".png";
        } else {
            match = searchFolders(frontEnd.services.fs, folders, kindFolder(info), game);
            if (match.found) {
                reused = match;
            }
        }
        const std::string root = folders.empty() ? std::string() : folders[match.folder];
        const std::string fileName = *match.name + match.extension;
        handOver(frontEnd, info, root, fileName);
        display(frontEnd, info, root + kindFolder(info) + fileName);
    }
}

void stopPreviews(FrontEnd& frontEnd) {
    frontEnd.main.timer("timCheckForVid").setEnabled(false);
    // FIXME: the video and 3D viewers stop and hide here once previews exist.
}

void armPreviews(FrontEnd& frontEnd) {
    const SkinLayout& layout = frontEnd.skinLayout;
    const Settings& settings = frontEnd.settings;
    if ((settings.useCabPreviews && layout.show3dCabinet) ||
        (settings.useRealPreviews && layout.showScreen)) {
        frontEnd.main.timer("timCheckForVid").setEnabled(true);
    }
}

std::optional<std::string> findThumbnail(FrontEnd& frontEnd, const Game& game,
                                         const std::string& arraytype) {
    FileSystem& fs = frontEnd.services.fs;
    // Here the emulator's name must match exactly.
    const std::vector<std::string> roots =
        game.emulator == "MAME" ? std::vector<std::string>{frontEnd.catalogue.primaryArtworkDir}
                                : frontEnd.catalogue.artworkDirs;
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

void fillSlot(FrontEnd& frontEnd, int slot, const Game& game, const std::string& arraytype) {
    MainForm& main = frontEnd.main;
    ui::Control& image = main.control("list", slot);
    const ui::Control& cell = main.control("xlist", slot);
    if (const auto path = findThumbnail(frontEnd, game, arraytype)) {
        frontEnd.pictureLoader.setUsePlaceholder(false);
        ignoreFailure([&] {
            return frontEnd.pictureLoader.LoadPng(*path, image, cell.height(), cell.width(),
                                                  cell.top(), cell.left());
        });
        return;
    }
    const ui::Control& notFound = main.control("notfoundpic");
    image.setVisible(false);
    image.move(cell.left(), cell.top(), cell.width(), cell.height());
    image.setVisible(true);
    image.setStretch(true);
    image.setPicture(notFound.picture(), notFound.pictureSource());
}

// The highlighted slot first, then the ones before it, then the ones after it.
std::vector<int> slotOrder(const ListPage& page) {
    std::vector<int> order{page.highlightSlot};
    for (int slot = 0; slot < page.highlightSlot; ++slot) {
        order.push_back(slot);
    }
    for (int slot = page.highlightSlot + 1; slot < page.slotCount; ++slot) {
        order.push_back(slot);
    }
    return order;
}

void hideSlot(ui::Control& image, bool clear) {
    image.setVisible(false);
    if (clear) {
        image.clearPicture();
    }
}

void loadNotFoundPicture(FrontEnd& frontEnd) {
    FileSystem& fs = frontEnd.services.fs;
    const std::string path =
        frontEnd.settings.ThemesDir + frontEnd.bookKeeping.CurrentSkin + "NotFound.gif";
    if (!fs.fileExists(path)) {
        return;
    }
    if (auto picture = frontEnd.services.desktop.pictureDecoder().loadPicture(fs.resolve(path))) {
        frontEnd.main.control("notfoundpic").setPicture(std::move(picture), path);
    }
}

// The frame around the middle slot; its border width counts as twips here.
void frameHighlightedSlot(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    const int slot = frontEnd.listPage.highlightSlot;
    ui::Control& frame = main.control("shphigh");
    frame.setVisible(false);
    const ui::Control* image = main.findControl("list", slot);
    const ui::Control* rect = image && image->picture() ? image : main.findControl("xlist", slot);
    if (!rect) {
        return;
    }
    const double border = frame.borderWidth();
    frame.move(rect->left() - 2 * border, rect->top() - 2 * border, rect->width() + 2 * border,
               rect->height() + 2 * border);
    frame.setVisible(true);
}

} // namespace

std::optional<std::string> thumbnailFolderFor(std::string_view listStyle) {
    for (const ThumbnailStyle& style : kThumbnailStyles) {
        if (listStyle == style.style) {
            return withTrailingSeparator(style.folder);
        }
    }
    return std::nullopt;
}

std::optional<std::string> highlightedArtworkPath(FrontEnd& frontEnd, std::string_view folder) {
    const auto game = gameAt(frontEnd, currentRow(frontEnd));
    if (!game) {
        return std::nullopt;
    }
    FileSystem& fs = frontEnd.services.fs;
    const std::string kind = withTrailingSeparator(folder);
    if (equalsIgnoreCase(game->emulator, "MAME")) {
        const std::string base = frontEnd.catalogue.primaryArtworkDir + kind;
        const std::string& name =
            fs.fileExists(base + game->romName + ".png") ? game->romName : game->cloneOf;
        return base + name + ".png";
    }
    const std::vector<std::string>& folders = frontEnd.catalogue.artworkDirs;
    const FolderMatch match = searchFolders(fs, folders, kind, *game);
    const std::string root = folders.empty() ? std::string() : folders[match.folder];
    return root + kind + *match.name + match.extension;
}

std::optional<int> zoomPageFor(std::string_view imageName) {
    for (const KindInfo& info : kKinds) {
        if (imageName == info.image) {
            return info.zoomPage;
        }
    }
    return std::nullopt;
}

void cabRefresh(FrontEnd& frontEnd) {
    frontEnd.settings.useCabPreviews = frontEnd.skinLayout.show3dCabinet;
    stopPreviews(frontEnd);
    if (const auto game = gameAt(frontEnd, currentRow(frontEnd))) {
        if (equalsIgnoreCase(game->emulator, "MAME")) {
            refreshMameKinds(frontEnd, *game);
        } else {
            refreshFolderKinds(frontEnd, *game);
        }
    }
    armPreviews(frontEnd);
}

void shootScreens(FrontEnd& frontEnd, const std::string& arraytype) {
    MainForm& main = frontEnd.main;
    const int row = currentRow(frontEnd);
    const ui::Control& rows = main.control("List1");
    if (row >= 0 && static_cast<std::size_t>(row) < rows.items().size()) {
        main.control("lblPath").setText(rows.items()[static_cast<std::size_t>(row)]);
    }
    loadNotFoundPicture(frontEnd);
    const int highlightSlot = frontEnd.listPage.highlightSlot;
    bool pastTheEnd = false;
    for (int slot : slotOrder(frontEnd.listPage)) {
        ui::Control* image = main.findControl("list", slot);
        if (!image) {
            continue;
        }
        const int slotRow = row - highlightSlot + slot;
        const auto game = gameAt(frontEnd, slotRow);
        if (slot > highlightSlot && !game) {
            pastTheEnd = true;
        }
        if (slotRow < 0 || pastTheEnd || !game) {
            hideSlot(*image, pastTheEnd);
            continue;
        }
        fillSlot(frontEnd, slot, *game, arraytype);
    }
    frameHighlightedSlot(frontEnd);
}

} // namespace arv::frontend
