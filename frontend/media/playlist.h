// The skin's playlist file: which music files it names, in order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace arv::frontend {

struct Playlist {
    // The entries joined by "|", then the first entry once more.
    std::string text;
    int count = 0;
};

// Every line that is not empty and does not start with "#" (both tested before trimming) is
// an entry, trimmed of blanks and otherwise kept exactly as written.
Playlist parsePlaylist(std::string_view fileText);

// Entry `index` of a "|"-joined playlist; nullopt past its end.
std::optional<std::string> playlistEntry(std::string_view playlist, int index);

} // namespace arv::frontend
