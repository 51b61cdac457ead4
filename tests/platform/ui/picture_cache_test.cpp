// The decoded-picture cache: reuse while the file is unchanged, a fresh decode after a change,
// and the byte budget.
#include <gtest/gtest.h>

#include "platform/posix/posix_file_system.h"
#include "platform/ui/picture_cache.h"
#include "tests/support/temp_folder.h"

namespace arv::ui {
namespace {

// Pictures of 10 × 10 pixels (400 bytes), counting decodes.
class CountingDecoder final : public PictureDecoder {
public:
    std::shared_ptr<const Picture> loadPicture(const std::string&, std::string*) override {
        ++decodes;
        return std::make_shared<Picture>(10, 10);
    }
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

} // namespace
} // namespace arv::ui
