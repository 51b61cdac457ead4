// The 3D viewer's loading and drawing, off the user-interface thread.
#include "platform/sdl/cabinet_worker.h"

#include <algorithm>
#include <filesystem>

#include "platform/sdl/cabinet_model_loader.h"
#include "platform/sdl/cabinet_texture.h"
#include "platform/sdl/sdl_thread.h"

namespace arv::sdl {

namespace {

// Both caches evict the least recently used entry.
constexpr std::size_t kCachedModels = 4;
constexpr std::size_t kCachedPictures = 16;

// A file's path with its size and time of change, so a file rewritten is read anew.
std::string cacheKey(const std::string& path) {
    // Errors are ignored: a file that cannot be examined still gets a key, built from the error
    // values the calls return.
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    const auto changed = std::filesystem::last_write_time(path, failure);
    return path + "|" + std::to_string(size) + "|" +
           std::to_string(changed.time_since_epoch().count());
}

// Looks `key` up in a cache kept in order of use, the last used first.
template <typename Entry> Entry* found(std::list<Entry>& cache, const std::string& key) {
    // A linear search. splice moves the hit to the front without copying it, so the returned
    // pointer is the moved entry.
    const auto entry =
        std::find_if(cache.begin(), cache.end(), [&](const Entry& e) { return e.key == key; });
    if (entry == cache.end()) {
        return nullptr;
    }
    cache.splice(cache.begin(), cache, entry);
    return &cache.front();
}

// No duplicate check is made. Callers remember only after a miss.
template <typename Entry>
void remember(std::list<Entry>& cache, Entry entry, std::size_t capacity) {
    cache.push_front(std::move(entry));
    if (cache.size() > capacity) {
        cache.pop_back();
    }
}

} // namespace

// A ready scene with its pictures. maxSide is kept so later screen pictures are shrunk the same
// way.
struct CabinetWorker::Prepared {
    CabinetScene scene;
    CabinetDressing dressing;
    int maxSide = 0;
};

CabinetWorker::CabinetWorker() : m_thread(startSdlThread([this] { run(); })) {}

// Setting m_stopping under the lock before notifying means run either sees it at its wait or is
// woken. Pending work is dropped.
CabinetWorker::~CabinetWorker() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CabinetWorker::load(CabinetJob job) {
    {
        std::lock_guard lock(m_mutex);
        // Bumping the generation makes run discard any result still being computed for an earlier
        // job.
        ++m_generation;
        m_job = std::move(job);
        m_angle.reset();
        m_screenPicture.reset();
        m_prepared.reset();
        m_frame.reset();
        m_state = CabinetState::Loading;
        m_error.clear();
    }
    m_changed.notify_all();
}

void CabinetWorker::draw(double angleDegrees, SurfaceHandle screenPicture) {
    {
        std::lock_guard lock(m_mutex);
        // Only the newest angle is kept. A null picture leaves an earlier pending one in place.
        m_angle = angleDegrees;
        if (screenPicture) {
            m_screenPicture = std::move(screenPicture);
        }
    }
    m_changed.notify_all();
}

void CabinetWorker::clear() {
    std::lock_guard lock(m_mutex);
    // Like load, this invalidates in-flight work, but leaves nothing pending.
    ++m_generation;
    m_job.reset();
    m_angle.reset();
    m_screenPicture.reset();
    m_prepared.reset();
    m_frame.reset();
    m_state = CabinetState::Empty;
    m_error.clear();
}

CabinetState CabinetWorker::state() const {
    std::lock_guard lock(m_mutex);
    return m_state;
}

std::string CabinetWorker::error() const {
    std::lock_guard lock(m_mutex);
    return m_error;
}

SurfaceHandle CabinetWorker::takeFrame() {
    std::lock_guard lock(m_mutex);
    // The frame is handed over once, so later calls get null until run produces another.
    return std::move(m_frame);
}

void CabinetWorker::waitUntilDone() const {
    std::unique_lock lock(m_mutex);
    // Returns when no work is pending and the thread is not in the middle of a job or frame.
    m_changed.wait(lock, [this] { return !pending() && !m_busy; });
}

void CabinetWorker::run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        // The lock is held except while preparing or rendering, so callers never wait on slow
        // work.
        m_changed.wait(lock, [this] { return m_stopping || pending(); });
        if (m_stopping) {
            return;
        }
        m_busy = true;
        const std::uint64_t generation = m_generation;
        // A job is handled before any drawing.
        if (m_job) {
            const CabinetJob job = std::move(*m_job);
            m_job.reset();
            lock.unlock();
            std::string error;
            // prepare is only called here, so the model and picture caches are used by this thread
            // alone.
            std::shared_ptr<Prepared> prepared = prepare(job, &error);
            lock.lock();
            // A load or clear during the work changed the generation, and the result is thrown
            // away.
            if (generation == m_generation) {
                m_prepared = std::move(prepared);
                m_state = m_prepared ? CabinetState::Ready : CabinetState::Failed;
                m_error = error;
            }
        } else {
            const double angle = *m_angle;
            m_angle.reset();
            SurfaceHandle screen = std::move(m_screenPicture);
            // The shared_ptr keeps the scene alive even if load or clear resets m_prepared during
            // rendering.
            std::shared_ptr<Prepared> prepared = m_prepared;
            lock.unlock();
            SurfaceHandle frame =
                prepared ? render(*prepared, angle, std::move(screen)) : SurfaceHandle{};
            lock.lock();
            // A failed render or a superseded generation leaves the previous frame. Otherwise any
            // untaken frame is replaced.
            if (generation == m_generation && frame) {
                m_frame = std::move(frame);
            }
        }
        m_busy = false;
        m_changed.notify_all();
    }
}

std::shared_ptr<CabinetWorker::Prepared> CabinetWorker::prepare(const CabinetJob& job,
                                                                std::string* error) {
    std::shared_ptr<const CabinetModel> model = cachedModel(job.model, error);
    if (!model || job.width <= 0 || job.height <= 0) {
        // A model that failed to load already has its error set by the loader.
        if (model) {
            *error = "the box has no size";
        }
        return nullptr;
    }
    // Pictures are kept no larger than the drawing, which has two samples to a pixel.
    const int maxSide = 2 * std::max(job.width, job.height);
    CabinetDressing dressing{
        .marquee = cachedPicture(job.marquee, maxSide),
        .screen = cachedPicture(job.screenshot, maxSide),
        .backdrop = job.backdrop.empty() ? nullptr : loadTexture(job.backdrop),
    };
    return std::make_shared<Prepared>(
        Prepared{CabinetScene(model, job.width, job.height), std::move(dressing), maxSide});
}

std::shared_ptr<const CabinetModel> CabinetWorker::cachedModel(const std::string& path,
                                                               std::string* error) {
    const std::string key = cacheKey(path);
    if (CachedModel* cached = found(m_models, key)) {
        return cached->model;
    }
    // A failed load is not cached, so it is read again on the next attempt.
    std::optional<CabinetModel> loaded = loadCabinetModel(path, error);
    if (!loaded) {
        return nullptr;
    }
    auto model = std::make_shared<const CabinetModel>(std::move(*loaded));
    remember(m_models, CachedModel{key, model}, kCachedModels);
    return model;
}

std::shared_ptr<const CabinetTexture> CabinetWorker::cachedPicture(const std::string& path,
                                                                   int maxSide) {
    if (path.empty()) {
        return nullptr;
    }
    // maxSide is part of the key, so the same file at another size is a separate entry.
    const std::string key = cacheKey(path) + "|" + std::to_string(maxSide);
    if (CachedPicture* cached = found(m_pictures, key)) {
        return cached->texture;
    }
    std::shared_ptr<const CabinetTexture> texture = loadTexture(path, maxSide);
    // Pictures that fail to decode are not remembered and are retried next time.
    if (texture) {
        remember(m_pictures, CachedPicture{key, texture}, kCachedPictures);
    }
    return texture;
}

SurfaceHandle CabinetWorker::render(Prepared& prepared, double angleDegrees,
                                    SurfaceHandle screenPicture) {
    if (screenPicture) {
        // The new picture stays in the dressing for every later frame. If it cannot be decoded,
        // the previous one is kept.
        if (auto texture = textureFromSurface(screenPicture.release(), prepared.maxSide)) {
            prepared.dressing.screen = std::move(texture);
        }
    }
    SurfaceHandle frame(SDL_CreateRGBSurfaceWithFormat(
        0, prepared.scene.width(), prepared.scene.height(), 32, SDL_PIXELFORMAT_ARGB8888));
    // The scene writes width × height packed pixels, so rows with padding cannot be used.
    if (!frame || frame->pitch != frame->w * 4) {
        return {};
    }
    prepared.scene.draw(angleDegrees, prepared.dressing,
                        static_cast<std::uint32_t*>(frame->pixels));
    return frame;
}

} // namespace arv::sdl
