// Decodes pictures on threads of its own, so that the user-interface thread never waits for a
// decode; that thread takes the results and alone puts them in the cache and on the screen.
#include "platform/ui/picture_worker.h"

#include <algorithm>
#include <utility>

namespace arv::ui {

namespace {

// Two rows either way of the five boxes and the thumbnails that enter the grid, and then some.
constexpr std::size_t kMaxAheadJobs = 32;

} // namespace

int PictureWorker::defaultThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::max(1, cores - 1);
}

PictureWorker::PictureWorker(PictureDecoder& decoder, int threads) : m_decoder(decoder) {
    for (int thread = 0; thread < std::max(1, threads); ++thread) {
        m_threads.emplace_back([this] { work(); });
    }
}

PictureWorker::~PictureWorker() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_now.clear();
        m_ahead.clear();
    }
    m_jobsChanged.notify_all();
    for (std::thread& thread : m_threads) {
        thread.join();
    }
}

void PictureWorker::submit(Job job, Urgency urgency) {
    {
        const std::lock_guard lock(m_mutex);
        if (m_keys.contains(job.key)) {
            if (urgency == Urgency::Now) {
                promote(job.key);
            }
            return;
        }
        m_keys.insert(job.key);
        if (urgency == Urgency::Now) {
            m_now.push_back(std::move(job));
        } else {
            m_ahead.push_front(std::move(job));
            if (m_ahead.size() > kMaxAheadJobs) {
                m_keys.erase(m_ahead.back().key);
                m_ahead.pop_back();
            }
        }
    }
    m_jobsChanged.notify_one();
}

// A picture asked ahead that is now on the screen moves among those wanted now.
void PictureWorker::promote(const std::string& key) {
    const auto found = std::find_if(m_ahead.begin(), m_ahead.end(),
                                    [&key](const Job& job) { return job.key == key; });
    if (found != m_ahead.end()) {
        m_now.push_back(std::move(*found));
        m_ahead.erase(found);
    }
}

std::vector<PictureWorker::Result> PictureWorker::takeFinished() {
    const std::lock_guard lock(m_mutex);
    for (const Result& result : m_finished) {
        m_keys.erase(result.job.key);
    }
    return std::exchange(m_finished, {});
}

bool PictureWorker::busy() const {
    const std::lock_guard lock(m_mutex);
    return !m_keys.empty();
}

void PictureWorker::waitForResult() const {
    std::unique_lock lock(m_mutex);
    m_resultsChanged.wait(lock, [this] {
        return !m_finished.empty() || (m_now.empty() && m_ahead.empty() && m_decoding == 0);
    });
}

PictureWorker::Job PictureWorker::nextJob() {
    std::deque<Job>& queue = m_now.empty() ? m_ahead : m_now;
    Job job = std::move(queue.front());
    queue.pop_front();
    return job;
}

void PictureWorker::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_jobsChanged.wait(lock,
                           [this] { return m_stopping || !m_now.empty() || !m_ahead.empty(); });
        if (m_stopping) {
            return;
        }
        Result result{nextJob(), nullptr, {}};
        ++m_decoding;
        lock.unlock();
        result.picture =
            m_decoder.loadPictureFor(result.job.hostPath, result.job.box, &result.error);
        lock.lock();
        --m_decoding;
        m_finished.push_back(std::move(result));
        m_resultsChanged.notify_all();
    }
}

} // namespace arv::ui
