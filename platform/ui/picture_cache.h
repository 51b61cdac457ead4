// Decoded pictures kept for reuse, least recently used first out, within a byte budget: the
// browser shows the same artwork again and again while the player scrolls. A picture asked
// for a box is kept at the size it is drawn, so even a huge file stays in the cache.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/file_system.h"
#include "platform/ui/graphics.h"

namespace arv::ui {

class PictureCache final : public PictureDecoder {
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
    void remove(Order::iterator entry);
    void evictBeyondBudget();

    PictureDecoder& m_decoder;
    FileSystem& m_fs;
    std::size_t m_budget;
    std::size_t m_bytes = 0;
    std::size_t m_decodes = 0;
    Order m_order; // most recently used first
    std::unordered_map<std::string, Order::iterator> m_byKey;
};

} // namespace arv::ui
