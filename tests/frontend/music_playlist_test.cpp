// Music and effects under the virtual clock: the order of pieces, the next and previous keys,
// the mute rules and which sound may cut off which.
#include <filesystem>

#include <gtest/gtest.h>

#include "frontend/media/music.h"
#include "frontend/media/sound_effects.h"
#include "tests/frontend/front_end_fixture.h"

namespace arv::test {
namespace {

// Fixture with two pieces of 100 and 200 bytes. The steps below assume each piece plays for as
// many milliseconds as its file has bytes. The playlist has a comment line, a blank line and a
// name padded with spaces.
class MusicTest : public FrontEndTest {
protected:
    void SetUp() override {
        FrontEndTest::SetUp();
        writeFile("themes/Arvello/a.mp3", std::string(100, 'a'));
        writeFile("themes/Arvello/b.mp3", std::string(200, 'b'));
        writeFile("themes/Arvello/background.m3u", "# music\r\na.mp3\r\n\r\n b.mp3 \r\n");
    }
    // The path with backslashes that the player is given for a file in the skin's folder.
    std::string skin(const std::string& name) const { return root() + "themes\\Arvello\\" + name; }
    // The index is set after the playlist loads and before the music starts, so the music starts
    // on that entry.
    frontend::FrontEndParts& playingFrom(int trackIndex) {
        frontend::FrontEndParts& frontEnd = create();
        frontEnd.music.LoadPlaylist();
        frontEnd.music.state.trackIndex = trackIndex;
        frontEnd.music.startMusic();
        return frontEnd;
    }
};

TEST_F(MusicTest, PiecesFollowOnFromTheLastEntryToTheFirst) {
    frontend::FrontEndParts& frontEnd = playingFrom(2);
    // The comment and blank lines are skipped and the padded name is trimmed. The first entry is
    // repeated at the end of the joined list.
    EXPECT_EQ(frontEnd.music.state.trackCount, 2);
    EXPECT_EQ(frontEnd.music.state.playlist, "a.mp3|b.mp3|a.mp3");
    EXPECT_EQ(mpBg.fileName(), skin("a.mp3"));
    const struct {
        ui::Milliseconds at;
        int trackIndex;
        const char* file;
    } steps[] = {{100, 0, "a.mp3"}, {200, 1, "b.mp3"}, {400, 2, "a.mp3"}, {500, 0, "a.mp3"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at);
        loop.runUntil(step.at);
        EXPECT_EQ(frontEnd.music.state.trackIndex, step.trackIndex);
        EXPECT_EQ(mpBg.fileName(), skin(step.file));
        EXPECT_EQ(mpBg.playState(), media::PlayState::Playing);
    }
}

// Next stops at the last entry (2) and previous at the first (0). Entry 1 is b, and entries 0 and
// 2 are both a.
TEST_F(MusicTest, NextAndPreviousStopAtTheEnds) {
    const struct {
        int from;
        bool next;
        int to;
    } cases[] = {{2, true, 2}, {1, true, 2}, {0, false, 0}, {1, false, 0}, {0, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.next ? " next" : " previous"));
        frontend::FrontEndParts& frontEnd = playingFrom(c.from);
        c.next ? frontEnd.music.nextPiece() : frontEnd.music.previousPiece();
        EXPECT_EQ(frontEnd.music.state.trackIndex, c.to);
        EXPECT_EQ(mpBg.fileName(), skin(c.to == 1 ? "b.mp3" : "a.mp3"));
    }
}

TEST_F(MusicTest, MutedSoundStaysSilent) {
    writeFile("themes/Arvello/com.mp3", std::string(100, 'c'));
    writeFile("themes/Arvello/pop.mp3", std::string(100, 'p'));
    frontend::FrontEndParts& frontEnd = playingFrom(0);
    frontEnd.bookKeeping.soundMuted = true;
    // Cleared so that any effect that did play would show.
    mpFX.setFileName("");
    frontEnd.soundEffects.PlayCom();
    frontEnd.soundEffects.PlayPop();
    EXPECT_EQ(mpFX.fileName(), "");
    frontEnd.music.nextPiece();
    // The next key does not move the piece while the sound is muted.
    EXPECT_EQ(frontEnd.music.state.trackIndex, 0);
    frontEnd.music.restartMusicAtRandom();
    EXPECT_FALSE(frontEnd.main.timplayBg().enabled());
}

// The start sound (300 ms) is not replaced by com or pop, and music waits for it to end. Once it
// ends, com plays and the pop right after it does not cut it off. At 400 the 100 ms com has ended,
// so pop plays.
TEST_F(MusicTest, StartAndCommandSoundsAreNeverCutOff) {
    writeFile("themes/Arvello/start.mp3", std::string(300, 's'));
    writeFile("themes/Arvello/com.mp3", std::string(100, 'c'));
    writeFile("themes/Arvello/pop.mp3", std::string(50, 'p'));
    frontend::FrontEndParts& frontEnd = create();
    mpFX.setFileName(skin("start.mp3"));
    mpFX.play();
    frontEnd.soundEffects.PlayCom();
    frontEnd.soundEffects.PlayPop();
    EXPECT_EQ(mpFX.fileName(), skin("start.mp3"));
    EXPECT_EQ(mpBg.fileName(), "");

    loop.runUntil(300);
    EXPECT_EQ(mpBg.playState(), media::PlayState::Playing) << "music follows the start sound";
    frontEnd.soundEffects.PlayCom();
    frontEnd.soundEffects.PlayPop();
    EXPECT_EQ(mpFX.fileName(), skin("com.mp3"));
    loop.runUntil(400);
    frontEnd.soundEffects.PlayPop();
    EXPECT_EQ(mpFX.fileName(), skin("pop.mp3"));
    EXPECT_EQ(mpFX.playState(), media::PlayState::Playing);
}

// With no playlist, background.mp3 plays. At 150, past its 100 ms, it is playing again.
TEST_F(MusicTest, SingleBackgroundFileWithoutPlaylistPlaysAgain) {
    std::filesystem::remove(path("themes/Arvello/background.m3u"));
    writeFile("themes/Arvello/background.mp3", std::string(100, 'b'));
    frontend::FrontEndParts& frontEnd = create();
    frontEnd.music.startMusic();
    loop.runUntil(150);
    EXPECT_EQ(mpBg.fileName(), skin("background.mp3"));
    EXPECT_EQ(mpBg.playState(), media::PlayState::Playing);
}

} // namespace
} // namespace arv::test
