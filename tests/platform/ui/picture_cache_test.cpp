// The decoded-picture cache: reuse while the file is unchanged, a fresh decode after a change,
// and the byte budget.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "platform/posix/posix_file_system.h"
#include "platform/ui/picture_cache.h"
#include "tests/support/temp_folder.h"

namespace arv::ui {
namespace {

// Pictures of `natural` pixels (10 × 10, 400 bytes, unless changed), kept at the size that fits
// the box when there is one; counts decodes, and fails for the paths in `failing`.
class CountingDecoder final : public PictureDecoder {
public:
    std::shared_ptr<const Picture> loadPicture(const std::string& hostPath,
                                               std::string* error) override {
        ++decodes;
        if (failing.contains(hostPath)) {
            *error = "damaged";
            return nullptr;
        }
        return std::make_shared<Picture>(natural.width, natural.height);
    }
    std::shared_ptr<const Picture> loadPictureFor(const std::string& hostPath, PixelSize box,
                                                  std::string* error) override {
        const auto picture = loadPicture(hostPath, error);
        if (!picture) {
            return picture;
        }
        const int side = std::min({box.width, box.height, natural.width});
        return std::make_shared<Picture>(natural.width, natural.height, PixelSize{side, side});
    }
    PixelSize natural{10, 10};
    std::set<std::string> failing;
    int decodes = 0;
};

class PictureCacheTest : public test::TempFolderTest {
protected:
    PosixFileSystem fs;
    CountingDecoder decoder;
};

TEST_F(PictureCacheTest, DecodesOnceWhileTheFileIsUnchanged) {
    writeFile("a.png", "one");
    PictureCache cache(decoder, fs);
    const auto first = cache.loadPicture(path("a.png"));
    const auto second = cache.loadPicture(path("a.png"));
    EXPECT_EQ(first, second);
    EXPECT_EQ(decoder.decodes, 1);

    writeFile("a.png", "changed");
    cache.loadPicture(path("a.png"));
    EXPECT_EQ(decoder.decodes, 2);
    EXPECT_EQ(cache.bytesHeld(), 400u);
}

TEST_F(PictureCacheTest, LeastRecentlyUsedLeaveFirstBeyondTheBudget) {
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        writeFile(name, name);
    }
    PictureCache cache(decoder, fs, 800);
    cache.loadPicture(path("a.png"));
    cache.loadPicture(path("b.png"));
    cache.loadPicture(path("a.png"));
    cache.loadPicture(path("c.png"));
    EXPECT_EQ(cache.bytesHeld(), 800u);
    EXPECT_EQ(decoder.decodes, 3);

    cache.loadPicture(path("a.png"));
    EXPECT_EQ(decoder.decodes, 3) << "a was used last, so b left";
    cache.loadPicture(path("b.png"));
    EXPECT_EQ(decoder.decodes, 4);
}

TEST_F(PictureCacheTest, MissingFilesAreNotCached) {
    PictureCache cache(decoder, fs);
    cache.loadPicture(path("gone.png"));
    cache.loadPicture(path("gone.png"));
    EXPECT_EQ(decoder.decodes, 2);
    EXPECT_EQ(cache.bytesHeld(), 0u);
}

// 6000 × 6000 pixels would be 144 MB, more than the whole budget: kept at the size it is drawn
// it stays, and the player's next visit costs no decode.
TEST_F(PictureCacheTest, HugePictureKeptAtItsDrawnSizeIsDecodedOnce) {
    writeFile("huge.png", "huge");
    writeFile("small.png", "small");
    decoder.natural = {6000, 6000};
    PictureCache cache(decoder, fs);
    for (int visit = 0; visit < 5; ++visit) {
        const auto huge = cache.loadPictureFor(path("huge.png"), {400, 300});
        ASSERT_TRUE(huge);
        EXPECT_EQ(huge->widthPixels(), 6000);
        EXPECT_EQ(huge->keptSize(), (PixelSize{300, 300}));
        cache.loadPictureFor(path("small.png"), {100, 100});
    }
    EXPECT_EQ(decoder.decodes, 2);
    EXPECT_EQ(cache.bytesHeld(), (300u * 300 + 100u * 100) * 4);
}

TEST_F(PictureCacheTest, EachBoxSizeIsItsOwnPicture) {
    writeFile("a.png", "a");
    PictureCache cache(decoder, fs);
    const auto small = cache.loadPictureFor(path("a.png"), {4, 4});
    const auto large = cache.loadPictureFor(path("a.png"), {8, 8});
    EXPECT_NE(small, large);
    EXPECT_EQ(cache.loadPictureFor(path("a.png"), {4, 4}), small);
    EXPECT_EQ(decoder.decodes, 2);
    EXPECT_EQ(cache.bytesHeld(), (16u + 64u) * 4);
}

TEST_F(PictureCacheTest, DamagedFileIsNotDecodedAgainUntilItChanges) {
    writeFile("bad.png", "bad");
    decoder.failing.insert(path("bad.png"));
    PictureCache cache(decoder, fs);
    for (int visit = 0; visit < 3; ++visit) {
        std::string error;
        EXPECT_EQ(cache.loadPictureFor(path("bad.png"), {10, 10}, &error), nullptr);
        EXPECT_EQ(error, "damaged");
    }
    EXPECT_EQ(decoder.decodes, 1);
    writeFile("bad.png", "repaired");
    decoder.failing.clear();
    EXPECT_NE(cache.loadPictureFor(path("bad.png"), {10, 10}), nullptr);
    EXPECT_EQ(decoder.decodes, 2);
}

} // namespace
} // namespace arv::ui
