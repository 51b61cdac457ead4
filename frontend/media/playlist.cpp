// Reading background.m3u into the "|"-joined entry list the music player steps through.
#include "frontend/media/playlist.h"

#include "common/text_compare.h"
#include "shared/text_lines.h"

namespace arv::frontend {

Playlist parsePlaylist(std::string_view fileText) {
    Playlist playlist;
    for (const std::string_view line : splitTextLines(fileText)) {
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // Every entry, the last included, is followed by "|".
        playlist.text += std::string(trimSpaces(line)) + "|";
        ++playlist.count;
    }
    // Lines "a" and "b" give "a|b|a" with a count of 2, so entry 2 is "a" again. An empty file
    // gives "" with a count of 0.
    if (playlist.count > 0) {
        playlist.text += *playlistEntry(playlist.text, 0);
    }
    return playlist;
}

std::optional<std::string> playlistEntry(std::string_view playlist, int index) {
    if (index < 0) {
        return std::nullopt;
    }
    std::size_t start = 0;
    // Skips one bar per field: index 2 in "a|b|a" starts after the second bar.
    for (int field = 0; field < index; ++field) {
        const auto bar = playlist.find('|', start);
        if (bar == std::string_view::npos) {
            return std::nullopt;
        }
        start = bar + 1;
    }
    // The last field has no bar after it, so find returns npos and substr takes the rest of the
    // text.
    return std::string(playlist.substr(start, playlist.find('|', start) - start));
}

} // namespace arv::frontend
