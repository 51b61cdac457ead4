// The playlist file's rules: lines taken as read, comments and blank lines skipped, and the
// first entry repeated at the end.
#include <gtest/gtest.h>

#include "frontend/media/playlist.h"

namespace arv::frontend {
namespace {

TEST(PlaylistTest, TakesLinesAsReadAndRepeatsTheFirstEntry) {
    const struct {
        const char* text;
        const char* playlist;
        int count;
    } cases[] = {
        {"#EXTM3U\r\na.mp3\r\n\r\n  b.mp3  \r\n", "a.mp3|b.mp3|a.mp3", 2},
        {"   \n  #c.mp3\n", "|#c.mp3|", 2},
        {"#only a comment\n\n", "", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Playlist playlist = parsePlaylist(c.text);
        EXPECT_EQ(playlist.text, c.playlist);
        EXPECT_EQ(playlist.count, c.count);
    }
    EXPECT_EQ(playlistEntry("a|b|a", 1), "b");
    EXPECT_EQ(playlistEntry("a|b|a", 3), std::nullopt);
}

} // namespace
} // namespace arv::frontend
