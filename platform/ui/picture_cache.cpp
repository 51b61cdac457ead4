// Decoded pictures kept for reuse, least recently used first out, within a byte budget: the
// browser shows the same artwork again and again while the player scrolls.
#include "platform/ui/picture_cache.h"

namespace arv::ui {

namespace {

constexpr std::size_t kBytesPerPixel = 4;

std::size_t pictureBytes(const Picture& picture) {
    const PixelSize kept = picture.keptSize();
    return static_cast<std::size_t>(kept.width) * static_cast<std::size_t>(kept.height) *
           kBytesPerPixel;
}

// The same file asked for two boxes is two pictures.
std::string keyFor(const std::string& hostPath, std::optional<PixelSize> box) {
    if (!box) {
        return hostPath;
    }
    return hostPath + "|" + std::to_string(box->width) + "x" + std::to_string(box->height);
}

void setError(std::string* error, const std::string& text) {
    if (error) {
        *error = text;
    }
}

} // namespace

PictureCache::PictureCache(PictureDecoder& decoder, FileSystem& fs, std::size_t budgetBytes)
    : m_decoder(decoder), m_fs(fs), m_budget(budgetBytes) {}

std::shared_ptr<const Picture> PictureCache::loadPicture(const std::string& hostPath,
                                                         std::string* error) {
    return load(hostPath, std::nullopt, error);
}

std::shared_ptr<const Picture> PictureCache::loadPictureFor(const std::string& hostPath,
                                                            PixelSize box, std::string* error) {
    return load(hostPath, box, error);
}

std::shared_ptr<const Picture>
PictureCache::load(const std::string& hostPath, std::optional<PixelSize> box, std::string* error) {
    const std::string key = keyFor(hostPath, box);
    const std::optional<FileStamp> stamp = m_fs.stamp(hostPath);
    if (const auto found = m_byKey.find(key); found != m_byKey.end()) {
        if (stamp && found->second->stamp == *stamp) {
            m_order.splice(m_order.begin(), m_order, found->second);
            if (!found->second->picture) {
                setError(error, found->second->error);
            }
            return found->second->picture;
        }
        remove(found->second);
    }
    ++m_decodes;
    std::string failure;
    auto picture = box ? m_decoder.loadPictureFor(hostPath, *box, &failure)
                       : m_decoder.loadPicture(hostPath, &failure);
    if (!picture) {
        setError(error, failure);
    }
    if (!stamp) {
        return picture;
    }
    // A remembered failure costs only its texts.
    const std::size_t bytes = picture ? pictureBytes(*picture) : key.size() + failure.size();
    m_order.push_front(Entry{key, *stamp, picture, failure, bytes});
    m_byKey[key] = m_order.begin();
    m_bytes += bytes;
    evictBeyondBudget();
    return picture;
}

void PictureCache::clear() {
    m_order.clear();
    m_byKey.clear();
    m_bytes = 0;
}

void PictureCache::remove(Order::iterator entry) {
    m_bytes -= entry->bytes;
    m_byKey.erase(entry->key);
    m_order.erase(entry);
}

void PictureCache::evictBeyondBudget() {
    while (m_bytes > m_budget && !m_order.empty()) {
        remove(std::prev(m_order.end()));
    }
}

} // namespace arv::ui
