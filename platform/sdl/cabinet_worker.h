// The 3D viewer's worker thread: it loads a model and its pictures, and draws the turning
// cabinet frame by frame, so the user-interface thread only hands over a finished picture.
// Models and the game pictures are cached by file.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/sdl/cabinet_scene.h"
#include "platform/sdl/video_decoder.h"

namespace arv::sdl {

// Host paths of what a "show" command dresses the model with; "" for none.
struct CabinetJob {
    std::string model;
    std::string marquee;
    std::string screenshot;
    std::string backdrop;
    int width = 0;
    int height = 0;
};

enum class CabinetState { Empty, Loading, Ready, Failed };

class CabinetWorker final {
public:
    CabinetWorker();
    // Waits for the thread, which may be finishing a load.
    ~CabinetWorker();
    CabinetWorker(const CabinetWorker&) = delete;
    CabinetWorker& operator=(const CabinetWorker&) = delete;

    // Starts loading, in place of whatever was loaded, loading or drawn.
    void load(CabinetJob job);
    // Asks for the cabinet turned by `angleDegrees`; a video picture, when given, goes on the
    // screen from now on. A frame asked for earlier and not yet drawn is dropped.
    void draw(double angleDegrees, SurfaceHandle screenPicture);
    // Drops the model and every request; a load under way is thrown away when it ends.
    void clear();
    CabinetState state() const;
    // Why the last load failed.
    std::string error() const;
    // The last frame drawn since the last call (ARGB8888, the job's size), or null.
    SurfaceHandle takeFrame();
    // Blocks until nothing asked for is still to do.
    void waitUntilDone() const;

private:
    struct Prepared;
    void run();
    std::shared_ptr<Prepared> prepare(const CabinetJob& job, std::string* error);
    std::shared_ptr<const CabinetModel> cachedModel(const std::string& path, std::string* error);
    std::shared_ptr<const CabinetTexture> cachedPicture(const std::string& path, int maxSide);
    SurfaceHandle render(Prepared& prepared, double angleDegrees, SurfaceHandle screenPicture);
    bool pending() const { return m_job.has_value() || m_angle.has_value(); }

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_stopping = false;
    bool m_busy = false;
    std::uint64_t m_generation = 0;
    std::optional<CabinetJob> m_job;
    std::optional<double> m_angle;
    SurfaceHandle m_screenPicture;
    std::shared_ptr<Prepared> m_prepared;
    CabinetState m_state = CabinetState::Empty;
    std::string m_error;
    SurfaceHandle m_frame;

    // Only the worker thread touches the caches.
    struct CachedModel {
        std::string key;
        std::shared_ptr<const CabinetModel> model;
    };
    struct CachedPicture {
        std::string key;
        std::shared_ptr<const CabinetTexture> texture;
    };
    std::list<CachedModel> m_models;
    std::list<CachedPicture> m_pictures;

    std::thread m_thread;
};

} // namespace arv::sdl
