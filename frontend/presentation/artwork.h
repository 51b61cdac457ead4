// The artwork of the highlighted game in the five boxes of the skin, and the thumbnails of a
// picture list. Lookups are existence probes only, so a refresh fits in a scroll step; a
// picture decoded in the background replaces the box's previous picture when it is ready, and
// the pictures of the rows either side are decoded ahead.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frontend/presentation/outside_names.h"
#include "frontend/presentation/skin_layout.h"
#include "platform/file_system.h"
#include "platform/ui/desktop.h"
#include "shared/ui/load_png.h"

namespace arv::frontend {

class Catalogue;
class MainForm;
struct BookKeeping;
struct BrowsingState;
struct PreviewHooks;
struct Settings;

// What the previews need of the last refresh: where its screenshot and marquee were looked
// up.
struct PreviewHandOver {
    std::string snapArtRoot;
    std::string snapFileName;
    std::string marqueeFolder;
    std::string marqueeFileName;
};

// The artwork folder of a picture list style ("snap" -> "snap\"), or nullopt for a style
// that draws no list.
std::optional<std::string> thumbnailFolderFor(std::string_view listStyle);

class Artwork final {
public:
    struct Collaborators {
        BookKeeping& bookKeeping;
        BrowsingState& browsing;
        Catalogue& catalogue;
        ui::Desktop& desktop;
        FileSystem& fs;
        MainForm& main;
        OutsideNames& outsideNames;
        PictureLoader& pictureLoader;
        PreviewHandOver& previewHandOver;
        PreviewHooks& previewHooks;
        Settings& settings;
        SkinLayout& skinLayout;
    };

    explicit Artwork(const Collaborators& with);
    ~Artwork();
    Artwork(const Artwork&) = delete;
    Artwork& operator=(const Artwork&) = delete;

    // Refreshes the screenshot, title, marquee, flyer and cabinet boxes and arms the previews.
    void cabRefresh();
    // The page's thumbnail slots: how many, and which one shows the highlighted row.
    struct PageSlots {
        int highlighted = 0;
        int count = 0;
    };
    // Fills the thumbnail slots around the highlighted row from `arraytype`, a kind's folder.
    void shootScreens(const std::string& arraytype, PageSlots slots);
    // The picture of one artwork kind ("snap", "marquees", ...) for the highlighted game, looked
    // up as the boxes do but without reuse between kinds: the file found, or the last candidate
    // tried when none exists; nullopt without a highlighted game or for a refused set name.
    std::optional<std::string> highlightedArtworkPath(std::string_view folder);
    // Whether a box or thumbnail still shows an earlier picture while its own is decoded.
    bool waitingForPictures() const { return !m_waiting.empty(); }

    // The details the private steps share.
    enum class Kind { Screenshot, Title, Marquee, Flyer, Cabinet };

    using ControlOf = ui::Control& (MainForm::*)() const;
    struct KindInfo {
        Kind kind;
        const char* folder;
        ControlOf image;
        ControlOf layoutRect;
        bool SkinLayout::*show;
        std::optional<int> zoomPage;
    };

    // The fields of the highlighted row the lookups use.
    struct Game {
        std::string romName;
        std::string description;
        std::string cloneOf;
        std::string emulator;
    };

private:
    // One box's picture for a game: the artwork root and file name the previews get, and the
    // path shown.
    struct BoxPicture {
        const KindInfo* info = nullptr;
        std::string root;
        std::string fileName;
        std::string path;
    };

    // A control waiting for its picture, by name and index, which outlive a rebuilt grid.
    using ControlKey = std::pair<std::string, int>;

    // The frame around the middle slot, drawn above the thumbnails.
    void frameHighlightedSlot();
    void loadNotFoundPicture();
    void fillSlot(int slot, const std::optional<std::string>& path);
    void showStandIn(ui::Control& image, const ui::Control& cell);
    void thumbnailArrived(int slot, const std::string& path);
    std::optional<std::string> findThumbnail(const Game& game, const std::string& arraytype);
    void armPreviews();
    void stopPreviews();
    // The pictures of the processed kinds, in their order.
    std::vector<BoxPicture> boxPictures(const Game& game);
    // The first kind searches the artwork folders; once one search found a file, later kinds
    // take the same folder and name with ".png" without searching.
    std::vector<BoxPicture> folderKindPictures(const Game& game);
    std::vector<BoxPicture> mameKindPictures(const Game& game);
    void handOver(const KindInfo& info, const std::string& root, const std::string& fileName);
    // No game (an empty directory) or one whose set names are refused: the boxes show their
    // placeholders and nothing is looked up.
    void showPlaceholders();
    void display(const KindInfo& info, const std::string& path);
    // The boxes' pictures of the rows either side, and the thumbnails that would enter the grid.
    void decodeBoxesAhead(int row);
    void decodeThumbnailsAhead(int row, const std::string& arraytype);
    void decodeAhead(const std::string& path, const ui::Control& image, const ui::Control& box);
    // Until its picture is ready a control keeps what it shows; `show` then shows it.
    void await(const ui::Control& image, std::function<void()> show);
    void forget(const ui::Control& image);
    void showArrivedPictures();
    // Processed: the lookup runs; displayed: the box shows the result.
    bool processed(const KindInfo& info) const;
    int currentRow() const;
    std::optional<Game> gameAt(int row) const;

    BookKeeping& m_bookKeeping;
    BrowsingState& m_browsing;
    Catalogue& m_catalogue;
    ui::Desktop& m_desktop;
    FileSystem& m_fs;
    MainForm& m_main;
    OutsideNames& m_outsideNames;
    PictureLoader& m_pictureLoader;
    PreviewHandOver& m_previewHandOver;
    PreviewHooks& m_previewHooks;
    Settings& m_settings;
    SkinLayout& m_skinLayout;
    std::map<ControlKey, std::function<void()>> m_waiting;
    // The slots of the last grid shot, for pictures that arrive later.
    PageSlots m_slots;
};

// The information panel page a click on an artwork box of the kind opens; none for the title.
std::optional<int> zoomPageFor(Artwork::Kind kind);

} // namespace arv::frontend
