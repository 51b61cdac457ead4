// Decoded pictures kept for reuse, least recently used first out, within a byte budget: the
// browser shows the same artwork again and again while the player scrolls. A picture asked
// for a box is kept at the size it is drawn, so even a huge file stays in the cache. With a
// background decoder, pictures prepared for a box are decoded off the user-interface thread
// and join the cache when the event loop hands them over.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/file_system.h"
#include "platform/ui/background_work.h"
#include "platform/ui/graphics.h"
#include "platform/ui/picture_worker.h"

namespace arv::ui {

class PictureCache final : public PictureDecoder, public BackgroundWork {
public:
    static constexpr std::size_t kDefaultBudgetBytes = 128u * 1024u * 1024u;

    PictureCache(PictureDecoder& decoder, FileSystem& fs,
                 std::size_t budgetBytes = kDefaultBudgetBytes);

    // A cached answer for the same file and box while the file keeps the size and time it had
    // when decoded; otherwise a fresh decode, which then replaces it. A file that could not be
    // decoded keeps its error the same way, so it is not decoded again either.
    std::shared_ptr<const Picture> loadPicture(const std::string& hostPath,
                                               std::string* error = nullptr) override;
    std::shared_ptr<const Picture> loadPictureFor(const std::string& hostPath, PixelSize box,
                                                  std::string* error = nullptr) override;

    // Answers at once without a background decoder, or for a file that cannot be read (loading
    // it fails at once).
    bool prepareFor(const std::string& hostPath, PixelSize box, Urgency urgency) override;
    void setReadyListener(std::function<void()> listener) override;

    // From now on prepareFor decodes on `threads` threads of its own; the decoder must allow
    // that. A cache without it decodes every picture on the spot, as under a script.
    void decodeInBackground(int threads = PictureWorker::defaultThreads());

    // Takes the decoded pictures into the cache and tells the ready listener.
    bool deliverFinished() override;
    bool busy() const override;
    void waitForFinished() const override;

    // Forgets every picture, as after a long time away.
    void clear();

    std::size_t bytesHeld() const { return m_bytes; }
    std::size_t decodeCount() const { return m_decodes; }

private:
    struct Entry {
        std::string key;
        FileStamp stamp;
        std::shared_ptr<const Picture> picture;
        std::string error;
        std::size_t bytes = 0;
    };
    using Order = std::list<Entry>;

    std::shared_ptr<const Picture> load(const std::string& hostPath, std::optional<PixelSize> box,
                                        std::string* error);
    // The entry for `key` while the file keeps `stamp`, made the most recently used.
    const Entry* fresh(const std::string& key, const std::optional<FileStamp>& stamp);
    void store(Entry entry);
    void remove(Order::iterator entry);
    void evictBeyondBudget();

    PictureDecoder& m_decoder;
    FileSystem& m_fs;
    std::size_t m_budget;
    std::size_t m_bytes = 0;
    std::size_t m_decodes = 0;
    Order m_order; // most recently used first
    std::unordered_map<std::string, Order::iterator> m_byKey;
    std::function<void()> m_readyListener;
    int m_backgroundThreads = 0;
    // Last: its threads stop before anything they use goes.
    std::unique_ptr<PictureWorker> m_worker;
};

} // namespace arv::ui
