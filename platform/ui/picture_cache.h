// Decoded pictures kept for reuse, least recently used first out, within a byte budget: the
// browser shows the same artwork again and again while the player scrolls.
#pragma once

#include <cstddef>
#include <list>
#include <memory>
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

    // A cached picture while its file keeps the size and time it had when decoded; otherwise
    // a fresh decode, which then replaces it.
    std::shared_ptr<const Picture> loadPicture(const std::string& hostPath,
                                               std::string* error = nullptr) override;

    // Forgets every picture, as after a long time away.
    void clear();

    std::size_t bytesHeld() const { return m_bytes; }
    std::size_t decodeCount() const { return m_decodes; }

private:
    struct Entry {
        std::string path;
        FileStamp stamp;
        std::shared_ptr<const Picture> picture;
        std::size_t bytes = 0;
    };
    using Order = std::list<Entry>;

    void remove(Order::iterator entry);
    void evictBeyondBudget();

    PictureDecoder& m_decoder;
    FileSystem& m_fs;
    std::size_t m_budget;
    std::size_t m_bytes = 0;
    std::size_t m_decodes = 0;
    Order m_order; // most recently used first
    std::unordered_map<std::string, Order::iterator> m_byPath;
};

} // namespace arv::ui
