// Decodes pictures on threads of its own, so that the user-interface thread never waits for a
// decode; that thread takes the results and alone puts them in the cache and on the screen.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "platform/file_system.h"
#include "platform/ui/graphics.h"

namespace arv::ui {

class PictureWorker final {
public:
    struct Job {
        std::string key;
        std::string hostPath;
        PixelSize box;
        // The file as it was when the picture was asked for.
        FileStamp stamp;
    };
    struct Result {
        Job job;
        std::shared_ptr<const Picture> picture;
        std::string error;
    };

    // One thread less than the machine has, at least one: the user-interface thread keeps a
    // core.
    static int defaultThreads();

    // `decoder` must allow decoding on several threads at once.
    PictureWorker(PictureDecoder& decoder, int threads);
    // Drops the jobs not started and waits for those being decoded.
    ~PictureWorker();
    PictureWorker(const PictureWorker&) = delete;
    PictureWorker& operator=(const PictureWorker&) = delete;

    // Queues the job unless its key is already queued, being decoded or finished and not yet
    // taken. Pictures wanted now go first, in the order asked; then those wanted ahead, the
    // latest first, the oldest dropped beyond a few screens' worth.
    void submit(Job job, Urgency urgency);
    std::vector<Result> takeFinished();
    bool busy() const;
    // Blocks until a result can be taken or nothing is left to do.
    void waitForResult() const;

private:
    void work();
    Job nextJob();
    void promote(const std::string& key);

    PictureDecoder& m_decoder;
    mutable std::mutex m_mutex;
    std::condition_variable m_jobsChanged;
    mutable std::condition_variable m_resultsChanged;
    std::deque<Job> m_now;
    std::deque<Job> m_ahead;
    std::unordered_set<std::string> m_keys;
    std::vector<Result> m_finished;
    int m_decoding = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

} // namespace arv::ui
