// The real 3D viewer: commands and answers on the user-interface thread, loading and drawing
// on its worker.
#include "platform/sdl/sdl_cabinet_viewer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <utility>

#include "platform/sdl/cabinet_show.h"
#include "platform/sdl/sdl_picture_decoder.h"

namespace arv::sdl {

namespace {

// How often a load is looked at on the real clock.
constexpr ui::Milliseconds kLoadPoll = 10;

// The whole rest of the command must be a decimal int. For example, "speedrot|3" gives 3, while
// "speedrot|3x" and "speedrot|" give nullopt. A leading minus is accepted, so "skip|-1" gives -1,
// which is later clamped to 0.
std::optional<int> numberAfter(const std::string& command, std::string_view prefix) {
    if (!command.starts_with(prefix)) {
        return std::nullopt;
    }
    int value = 0;
    const char* first = command.data() + prefix.size();
    const char* last = command.data() + command.size();
    const auto [end, failure] = std::from_chars(first, last, value);
    if (failure != std::errc{} || end != last) {
        return std::nullopt;
    }
    return value;
}

int pixels(ui::Twips twips) {
    return static_cast<int>(std::lround(twips / ui::kTwipsPerPixel));
}

} // namespace

SdlCabinetViewer::SdlCabinetViewer(ui::Control& control, ui::EventLoop& loop, PathMapper toHostPath,
                                   FrameTiming timing)
    : CabinetViewer(control), m_loop(loop), m_toHostPath(std::move(toHostPath)), m_timing(timing) {}

// Both alarm callbacks capture this, so they must not fire after destruction.
SdlCabinetViewer::~SdlCabinetViewer() {
    m_loop.cancel(m_answerAlarm);
    m_loop.cancel(m_frameAlarm);
}

void SdlCabinetViewer::setMovie(const std::string& path) {
    m_movie = path;
}

void SdlCabinetViewer::play() {
    // Calling it again while running changes nothing. Commands are ignored until the delayed
    // "ready" answer sets m_ready.
    if (m_running) {
        return;
    }
    m_running = true;
    m_ready = false;
    m_speed = 2 * kDegreesPerSpeedStep;
    m_skip = 0;
    answer("ready", exact() ? kScriptAnswers.ready : 0);
}

void SdlCabinetViewer::stop() {
    m_running = false;
    m_ready = false;
    m_finished = false;
    // Exchanging the ids with 0 marks both alarms as gone before they are cancelled.
    m_loop.cancel(std::exchange(m_answerAlarm, 0));
    m_loop.cancel(std::exchange(m_frameAlarm, 0));
    m_worker.clear();
    stopVideo();
    control().clearPicture();
}

void SdlCabinetViewer::sendCommand(const std::string& command) {
    // Every command is recorded for the dump, even one that arrives before "ready" and is not
    // acted on.
    m_commands.add(command);
    if (!m_ready) {
        return;
    }
    if (command.starts_with("show|")) {
        show(command);
    } else if (const auto speed = numberAfter(command, "speedrot|")) {
        setSpeed(*speed);
    } else if (const auto skip = numberAfter(command, "skip|")) {
        m_skip = std::clamp(*skip, 0, kMaxSkip);
    }
}

// The angle grows linearly from the last anchor. For example, an anchor of 10° at 30°/s gives 10 +
// 45 = 55° after 1500 ms. fmod keeps the result within (-360, 360).
double SdlCabinetViewer::angleAt(ui::Milliseconds time) const {
    return std::fmod(m_turnAngle + m_speed * static_cast<double>(time - m_turnTime) / 1000.0,
                     360.0);
}

void SdlCabinetViewer::setSpeed(int steps) {
    const ui::Milliseconds now = m_loop.clock().now();
    // Re-anchoring at the current angle means a new speed changes only the rate, never the
    // position.
    m_turnAngle = angleAt(now);
    m_turnTime = now;
    m_speed = steps * kDegreesPerSpeedStep;
}

void SdlCabinetViewer::show(const std::string& command) {
    const std::optional<CabinetShow> parsed = parseShowCommand(command);
    if (!parsed) {
        return;
    }
    const auto host = [this](const std::string& path) {
        // An empty path stays empty, which tells the job there is no such picture.
        return path.empty() ? std::string() : m_toHostPath(path);
    };
    const ui::Milliseconds now = m_loop.clock().now();
    m_finished = false;
    // Under exact timing, "finished" comes no earlier than kScriptAnswers.finished after the show.
    m_finishedDue = now + (exact() ? kScriptAnswers.finished : 0);
    m_turnAngle = kStartAngle;
    m_turnTime = now;
    m_loop.cancel(std::exchange(m_frameAlarm, 0));
    stopVideo();
    control().clearPicture();
    m_worker.load(CabinetJob{
        .model = host(parsed->model),
        .marquee = host(parsed->marquee),
        .screenshot = host(parsed->screenshot),
        .backdrop = host(parsed->backdrop),
        .width = parsed->width > 0 ? parsed->width : pixels(width()),
        .height = parsed->height > 0 ? parsed->height : pixels(height()),
    });
    m_videoPath = host(parsed->video);
    if (exact()) {
        // Under exact timing, the load finishes within the same clock moment, so the first frame
        // is not delayed by real load time.
        m_worker.waitUntilDone();
    }
    startVideo(now);
    schedule(now);
}

void SdlCabinetViewer::schedule(ui::Milliseconds time) {
    m_loop.cancel(m_frameAlarm);
    // The id is cleared before tick, because tick schedules the next frame itself.
    m_frameAlarm = m_loop.scheduleAt(time, [this] {
        m_frameAlarm = 0;
        tick();
    });
}

// One frame: the picture drawn is put in the control and the next is asked for. Under a
// virtual clock the frame of this very moment is drawn and waited for.
void SdlCabinetViewer::tick() {
    const ui::Milliseconds now = m_loop.clock().now();
    switch (m_worker.state()) {
    case CabinetState::Empty:
        return;
    case CabinetState::Failed:
        // Each distinct error is printed only once for the viewer's lifetime.
        if (m_toldFailures.insert(m_worker.error()).second) {
            std::cerr << "the 3D cabinet is not shown: " << m_worker.error() << "\n";
        }
        stopVideo();
        // The browser waits for "finished" before it goes on: it goes on as without a model.
        m_finished = true;
        answer("finished", std::max<ui::Milliseconds>(m_finishedDue - now, 0));
        return;
    case CabinetState::Loading:
        schedule(now + kLoadPoll);
        return;
    case CabinetState::Ready:
        break;
    }
    // Otherwise the frame taken is the one asked for on the previous tick, and the next one is
    // asked for at its own due time. This lets drawing overlap the wait between frames.
    if (exact()) {
        m_worker.draw(angleAt(now), duePicture(now));
        m_worker.waitUntilDone();
    }
    SurfaceHandle frame = m_worker.takeFrame();
    if (!exact()) {
        m_worker.draw(angleAt(now + kFrameInterval), duePicture(now));
    }
    // Until the first frame is there, it is looked for as often as a load is.
    ui::Milliseconds next = now + (frame || m_finished ? kFrameInterval : kLoadPoll);
    // Waking at the due time, when that comes sooner, keeps "finished" from arriving late.
    if (!m_finished && m_finishedDue > now) {
        next = std::min(next, m_finishedDue);
    }
    schedule(next);
    if (!frame) {
        return;
    }
    // release hands ownership of the surface to the SdlPicture.
    control().setPicture(std::make_shared<SdlPicture>(frame.release()), "");
    if (!m_finished && now >= m_finishedDue) {
        m_finished = true;
        // Last: the answer's handler may stop the viewer or send it a new model.
        if (onText) {
            onText("finished");
        }
    }
}

void SdlCabinetViewer::answer(std::string text, ui::Milliseconds delay) {
    m_loop.cancel(m_answerAlarm);
    // The alarm id is cleared before the handler runs, because the handler may call answer again.
    // m_ready stays true once any "ready" has been delivered.
    m_answerAlarm = m_loop.scheduleAt(m_loop.clock().now() + delay, [this, text] {
        m_answerAlarm = 0;
        m_ready = m_ready || text == "ready";
        if (onText) {
            onText(text);
        }
    });
}

void SdlCabinetViewer::startVideo(ui::Milliseconds now) {
    // Stopped decoders are kept until their worker is done and only then dropped.
    std::erase_if(m_stoppedVideos, [](const auto& decoder) { return decoder->workerDone(); });
    if (m_videoPath.empty()) {
        return;
    }
    VideoDecoder::Options options;
    // The decoder is allowed up to twice the control's pixel size.
    options.maxSize = {2 * pixels(width()), 2 * pixels(height())};
    m_video = std::make_unique<VideoDecoder>(m_videoPath, options);
    m_videoStart = now;
}

void SdlCabinetViewer::stopVideo() {
    if (m_video) {
        m_video->requestStop();
        m_stoppedVideos.push_back(std::move(m_video));
    }
}

// The video picture due now, or null when the one on the screen stays. A video that ended
// starts again.
SurfaceHandle SdlCabinetViewer::duePicture(ui::Milliseconds now) {
    // The counter rises on each call. With m_skip 2, two calls return null and the third reads the
    // video.
    if (!m_video || m_framesSinceVideo++ < m_skip) {
        return {};
    }
    m_framesSinceVideo = 0;
    const FrameWait wait = exact() ? FrameWait::UntilDecoded : FrameWait::No;
    SurfaceHandle due;
    std::optional<ui::Milliseconds> next;
    // Every frame whose position has passed is taken, and only the latest is kept. Positions count
    // from m_videoStart.
    while ((next = m_video->nextPosition(wait)) && *next <= now - m_videoStart) {
        due = std::move(m_video->takeFrame().surface);
    }
    if (!next && m_video->finished()) {
        // A video is restarted only when it ended without error after time has passed. This stops
        // one that ends at once from being reopened on every tick.
        const bool played = m_video->error().empty() && now > m_videoStart;
        stopVideo();
        if (played) {
            startVideo(now);
        }
    }
    return due;
}

void SdlCabinetViewer::writeDumpFields(ui::JsonWriter& writer) const {
    writeCabinetFields(writer, m_commands.lines());
}

} // namespace arv::sdl
