// Decoded pictures kept for reuse, least recently used first out, within a byte budget: the
// browser shows the same artwork again and again while the player scrolls.
#include "platform/ui/picture_cache.h"

#include <algorithm>

namespace arv::ui {

namespace {

// The budget counts four bytes per kept pixel: a picture kept at 800 by 600 costs 1,920,000 bytes.
constexpr std::size_t kBytesPerPixel = 4;

std::size_t pictureBytes(const Picture& picture) {
    const PixelSize kept = picture.keptSize();
    return static_cast<std::size_t>(kept.width) * static_cast<std::size_t>(kept.height) *
           kBytesPerPixel;
}

// The same file asked for two boxes is two pictures.
std::string keyFor(const std::string& hostPath, std::optional<PixelSize> box) {
    // A whole-file load is keyed by path alone; a load for a box 200 by 150 adds "|200x150", so
    // the two are cached apart.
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
    // The stamp is read before the lookup. An entry counts only while the stamp it was stored with
    // still matches, so a changed file is decoded again.
    const std::optional<FileStamp> stamp = m_fs.stamp(hostPath);
    if (const Entry* entry = fresh(key, stamp)) {
        // A remembered failure is answered again, with its error text, without decoding.
        if (!entry->picture) {
            setError(error, entry->error);
        }
        return entry->picture;
    }
    ++m_decodes;
    std::string failure;
    auto picture = box ? m_decoder.loadPictureFor(hostPath, *box, &failure)
                       : m_decoder.loadPicture(hostPath, &failure);
    if (!picture) {
        setError(error, failure);
    }
    // A file without a stamp is never stored, so every load of it decodes anew.
    if (stamp) {
        store(Entry{key, *stamp, picture, failure});
    }
    return picture;
}

const PictureCache::Entry* PictureCache::fresh(const std::string& key,
                                               const std::optional<FileStamp>& stamp) {
    const auto found = m_byKey.find(key);
    if (found == m_byKey.end()) {
        return nullptr;
    }
    // A stale entry, or one for a file that now has no stamp, is dropped here; a fresh one moves
    // to the front as most recently used.
    if (!stamp || found->second->stamp != *stamp) {
        remove(found->second);
        return nullptr;
    }
    m_order.splice(m_order.begin(), m_order, found->second);
    return &*found->second;
}

void PictureCache::store(Entry entry) {
    // Any entry under the same key is removed first so that its bytes are not counted twice.
    if (const auto found = m_byKey.find(entry.key); found != m_byKey.end()) {
        remove(found->second);
    }
    // A remembered failure costs only its texts.
    entry.bytes =
        entry.picture ? pictureBytes(*entry.picture) : entry.key.size() + entry.error.size();
    m_bytes += entry.bytes;
    m_order.push_front(std::move(entry));
    m_byKey[m_order.front().key] = m_order.begin();
    // Eviction can remove the entry just stored if it alone exceeds the budget; load() still
    // returns the picture it holds.
    evictBeyondBudget();
}

bool PictureCache::prepareFor(const std::string& hostPath, PixelSize box, Urgency urgency) {
    // Without background threads every picture is decoded on the spot, so the answer is always
    // true.
    if (m_backgroundThreads == 0) {
        return true;
    }
    const std::string key = keyFor(hostPath, box);
    const std::optional<FileStamp> stamp = m_fs.stamp(hostPath);
    if (!stamp || fresh(key, stamp)) {
        return true;
    }
    // Programs that never prepare a picture start no threads.
    if (!m_worker) {
        m_worker = std::make_unique<PictureWorker>(m_decoder, m_backgroundThreads);
    }
    m_worker->submit({key, hostPath, box, *stamp}, urgency);
    return false;
}

void PictureCache::setReadyListener(std::function<void()> listener) {
    m_readyListener = std::move(listener);
}

void PictureCache::decodeInBackground(int threads) {
    // Any count below one becomes one, so calling this always turns background decoding on.
    m_backgroundThreads = std::max(1, threads);
}

bool PictureCache::deliverFinished() {
    if (!m_worker) {
        return false;
    }
    std::vector<PictureWorker::Result> results = m_worker->takeFinished();
    if (results.empty()) {
        return false;
    }
    // Results are stored on the calling thread, each counted as a decode. The listener hears once
    // per batch, not once per picture.
    for (PictureWorker::Result& result : results) {
        ++m_decodes;
        store(Entry{std::move(result.job.key), result.job.stamp, std::move(result.picture),
                    std::move(result.error)});
    }
    if (m_readyListener) {
        m_readyListener();
    }
    return true;
}

bool PictureCache::busy() const {
    return m_worker && m_worker->busy();
}

void PictureCache::waitForFinished() const {
    if (m_worker) {
        m_worker->waitForResult();
    }
}

void PictureCache::clear() {
    m_order.clear();
    m_byKey.clear();
    m_bytes = 0;
}

void PictureCache::remove(Order::iterator entry) {
    // The map entry goes first, while the list element whose key it names still exists.
    m_bytes -= entry->bytes;
    m_byKey.erase(entry->key);
    m_order.erase(entry);
}

void PictureCache::evictBeyondBudget() {
    // The back of the list is the least recently used entry.
    while (m_bytes > m_budget && !m_order.empty()) {
        remove(std::prev(m_order.end()));
    }
}

} // namespace arv::ui
