// The decoded-picture cache: reuse while the file is unchanged, a fresh decode after a change,
// the byte budget, and decoding in the background.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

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
    std::atomic<int> decodes = 0;
};

// Decodes nothing until the test opens it, then 1 × 1 pictures; records the order of the files.
class GatedDecoder final : public PictureDecoder {
public:
    std::shared_ptr<const Picture> loadPicture(const std::string& hostPath, std::string*) override {
        std::unique_lock lock(m_mutex);
        m_order.push_back(hostPath);
        ++m_decoding;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_open; });
        --m_decoding;
        return std::make_shared<Picture>(1, 1);
    }
    void waitUntilDecoding() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_decoding > 0; });
    }
    void open() {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    std::vector<std::string> order() const {
        const std::lock_guard lock(m_mutex);
        return m_order;
    }
    int decoding() const {
        const std::lock_guard lock(m_mutex);
        return m_decoding;
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_order;
    int m_decoding = 0;
    bool m_open = false;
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

// Every picture is ready at once without a background decoder: loading decodes it on the spot.
TEST_F(PictureCacheTest, WithoutBackgroundDecodingEveryPictureIsReady) {
    writeFile("a.png", "a");
    PictureCache cache(decoder, fs);
    EXPECT_TRUE(cache.prepareFor(path("a.png"), {4, 4}, Urgency::Now));
    EXPECT_EQ(decoder.decodes, 0);
    EXPECT_FALSE(cache.busy());
}

// A picture prepared for a box is decoded once, on another thread, joins the cache when handed
// over, failure and error text included, and the listener hears of it.
TEST_F(PictureCacheTest, PicturesDecodedInTheBackgroundJoinTheCacheWhenHandedOver) {
    writeFile("a.png", "a");
    writeFile("bad.png", "bad");
    decoder.failing.insert(path("bad.png"));
    PictureCache cache(decoder, fs);
    cache.decodeInBackground(1);
    int heard = 0;
    cache.setReadyListener([&] { ++heard; });
    for (const char* name : {"a.png", "bad.png", "a.png"}) {
        EXPECT_FALSE(cache.prepareFor(path(name), {4, 4}, Urgency::Now)) << name;
    }
    while (cache.busy()) {
        cache.waitForFinished();
        cache.deliverFinished();
    }
    EXPECT_GE(heard, 1);
    EXPECT_EQ(decoder.decodes, 2);
    EXPECT_TRUE(cache.prepareFor(path("a.png"), {4, 4}, Urgency::Now));
    EXPECT_TRUE(cache.prepareFor(path("bad.png"), {4, 4}, Urgency::Now));
    EXPECT_EQ(cache.loadPictureFor(path("a.png"), {4, 4})->keptSize(), (PixelSize{4, 4}));
    std::string error;
    EXPECT_EQ(cache.loadPictureFor(path("bad.png"), {4, 4}, &error), nullptr);
    EXPECT_EQ(error, "damaged");
    EXPECT_EQ(decoder.decodes, 2);
    EXPECT_EQ(cache.decodeCount(), 2u);
    EXPECT_FALSE(cache.prepareFor(path("a.png"), {8, 8}, Urgency::Now)) << "another box";
}

// Pictures for the screen go before those wanted ahead, in the order asked; of those wanted
// ahead the latest go first. One asked ahead and then for the screen moves up.
TEST_F(PictureCacheTest, PicturesForTheScreenGoBeforeThoseWantedAhead) {
    GatedDecoder gated;
    const std::vector<std::string> names = {"first", "ahead1", "ahead2", "now1", "ahead3", "now2"};
    for (const std::string& name : names) {
        writeFile(name, name);
    }
    PictureCache cache(gated, fs);
    cache.decodeInBackground(1);
    EXPECT_FALSE(cache.prepareFor(path("first"), {1, 1}, Urgency::Now));
    gated.waitUntilDecoding();
    for (const char* name : {"ahead1", "ahead2", "now1", "ahead3"}) {
        const Urgency urgency =
            std::string(name).starts_with("now") ? Urgency::Now : Urgency::Ahead;
        EXPECT_FALSE(cache.prepareFor(path(name), {1, 1}, urgency));
    }
    EXPECT_FALSE(cache.prepareFor(path("ahead1"), {1, 1}, Urgency::Now));
    EXPECT_FALSE(cache.prepareFor(path("now2"), {1, 1}, Urgency::Now));
    gated.open();
    while (cache.busy()) {
        cache.waitForFinished();
        cache.deliverFinished();
    }
    EXPECT_EQ(gated.order(),
              (std::vector<std::string>{path("first"), path("now1"), path("ahead1"), path("now2"),
                                        path("ahead3"), path("ahead2")}));
}

// Destroying the cache drops the pictures not started and waits for the one being decoded: no
// thread is left to use the decoder.
TEST_F(PictureCacheTest, DestroyingTheCacheLeavesNoDecodeRunning) {
    GatedDecoder gated;
    for (const char* name : {"a", "b", "c"}) {
        writeFile(name, name);
    }
    auto cache = std::make_unique<PictureCache>(gated, fs);
    cache->decodeInBackground(2);
    for (const char* name : {"a", "b", "c"}) {
        EXPECT_FALSE(cache->prepareFor(path(name), {1, 1}, Urgency::Now));
    }
    gated.waitUntilDecoding();
    std::thread opener([&gated] { gated.open(); });
    cache.reset();
    opener.join();
    EXPECT_EQ(gated.decoding(), 0);
}

} // namespace
} // namespace arv::ui
