// The artwork of the highlighted game in the five boxes of the skin, and the thumbnails of a
// picture list. Lookups are existence probes only, so a refresh fits in a scroll step.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace arv::frontend {

class FrontEnd;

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

// Refreshes the screenshot, title, marquee, flyer and cabinet boxes and arms the previews.
void cabRefresh(FrontEnd& frontEnd);
// Fills the thumbnail slots around the highlighted row from `arraytype`, a kind's folder.
void shootScreens(FrontEnd& frontEnd, const std::string& arraytype);
// The picture of one artwork kind ("snap", "marquees", ...) for the highlighted game, looked
// up as the boxes do but without reuse between kinds: the file found, or the last candidate
// tried when none exists; nullopt without a highlighted game.
std::optional<std::string> highlightedArtworkPath(FrontEnd& frontEnd, std::string_view folder);

// The information panel page a click on an artwork box opens, or nullopt for no action.
std::optional<int> zoomPageFor(std::string_view imageName);

} // namespace arv::frontend
