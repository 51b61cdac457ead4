// Decoded pictures kept for reuse, least recently used first out, within a byte budget: the
// browser shows the same artwork again and again while the player scrolls.
#include "platform/ui/picture_cache.h"

namespace arv::ui {

namespace {

constexpr std::size_t kBytesPerPixel = 4;

std::size_t pictureBytes(const Picture& picture) {
    return static_cast<std::size_t>(picture.widthPixels()) *
           static_cast<std::size_t>(picture.heightPixels()) * kBytesPerPixel;
}

} // namespace

PictureCache::PictureCache(PictureDecoder& decoder, FileSystem& fs, std::size_t budgetBytes)
    : m_decoder(decoder), m_fs(fs), m_budget(budgetBytes) {}

std::shared_ptr<const Picture> PictureCache::loadPicture(const std::string& hostPath,
                                                         std::string* error) {
    const std::optional<FileStamp> stamp = m_fs.stamp(hostPath);
    if (const auto found = m_byPath.find(hostPath); found != m_byPath.end()) {
        if (stamp && found->second->stamp == *stamp) {
            m_order.splice(m_order.begin(), m_order, found->second);
            return found->second->picture;
        }
        remove(found->second);
    }
    ++m_decodes;
    auto picture = m_decoder.loadPicture(hostPath, error);
    if (!picture || !stamp) {
        return picture;
    }
    const std::size_t bytes = pictureBytes(*picture);
    m_order.push_front(Entry{hostPath, *stamp, picture, bytes});
    m_byPath[hostPath] = m_order.begin();
    m_bytes += bytes;
    evictBeyondBudget();
    return picture;
}

void PictureCache::clear() {
    m_order.clear();
    m_byPath.clear();
    m_bytes = 0;
}

void PictureCache::remove(Order::iterator entry) {
    m_bytes -= entry->bytes;
    m_byPath.erase(entry->path);
    m_order.erase(entry);
}

void PictureCache::evictBeyondBudget() {
    while (m_bytes > m_budget && !m_order.empty()) {
        remove(std::prev(m_order.end()));
    }
}

} // namespace arv::ui
