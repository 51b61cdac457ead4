// The real 3D viewer: loads the model a "show" command names, dresses it with the game's
// marquee, screenshot or video, and turns it in its control over the captured backdrop. It
// needs no movie file; the one it is given is only kept.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/recent_lines.h"
#include "platform/media/cabinet_viewer.h"
#include "platform/media/clock_cabinet_viewer.h"
#include "platform/sdl/cabinet_worker.h"
#include "platform/sdl/sdl_video_pictures.h"
#include "platform/sdl/video_decoder.h"
#include "platform/ui/event_loop.h"

namespace arv::sdl {

// "speedrot|N" turns the model by N × kDegreesPerSpeedStep degrees a second (negative N the
// other way, 0 holds it); before any "speedrot" it turns at 2 steps.
inline constexpr double kDegreesPerSpeedStep = 36.0;
// The model is drawn every kFrameInterval ms. "skip|N" puts a new video picture on its
// screen only on every (N + 1)th frame, which saves work while the turn stays smooth.
inline constexpr ui::Milliseconds kFrameInterval = 20;
inline constexpr int kMaxSkip = 9;
// Under a script the answers come when the headless viewer's do, so both backends dump the
// same; "finished" also waits for the first frame, and never comes for a model not drawn.
inline constexpr media::CabinetAnswerDelays kScriptAnswers{};
// Where a shown model starts: turned a little, so its front and one side are seen.
inline constexpr double kStartAngle = -35.0;

class SdlCabinetViewer final : public media::CabinetViewer {
public:
    using PathMapper = std::function<std::string(const std::string&)>;
    // With Exact timing (under a script) every load and frame is waited for, so each run
    // shows the same pictures; with Realtime timing the user-interface thread never waits
    // for them and shows the latest frame drawn.
    SdlCabinetViewer(ui::Control& control, ui::EventLoop& loop, PathMapper toHostPath,
                     FrameTiming timing);
    ~SdlCabinetViewer() override;

    void setMovie(const std::string& path) override;
    const std::string& movie() const override { return m_movie; }
    void setOption26(const std::string&) override {}
    void setSwitch(const std::string& value) override { m_switch = value; }
    const std::string& switchValue() const override { return m_switch; }
    void play() override;
    void stop() override;
    void operation30() override {}
    // Accepted once "ready" was raised: "show|…", "speedrot|N", "skip|N"; others are kept only.
    void sendCommand(const std::string& command) override;
    bool running() const override { return m_running; }

    // The angle of the model at `time`.
    double angleAt(ui::Milliseconds time) const;
    // Waits until the worker has drawn what it was asked for (benchmarks).
    void settle() const { m_worker.waitUntilDone(); }

    // "movie", "switch", "running" and "commands" (the last 20), as the clock viewer's.
    void writeDumpFields(ui::JsonWriter& writer) const override;

private:
    void show(const std::string& command);
    void setSpeed(int steps);
    void tick();
    void schedule(ui::Milliseconds time);
    void answer(std::string text, ui::Milliseconds delay);
    SurfaceHandle duePicture(ui::Milliseconds now);
    void startVideo(ui::Milliseconds now);
    void stopVideo();
    bool exact() const { return m_timing == FrameTiming::Exact; }

    ui::EventLoop& m_loop;
    PathMapper m_toHostPath;
    FrameTiming m_timing;
    std::string m_movie;
    std::string m_switch;
    bool m_running = false;
    bool m_ready = false;
    bool m_finished = false;
    ui::Milliseconds m_finishedDue = 0;
    // The reasons already told on standard error, so a model that cannot be read is named once.
    std::set<std::string> m_toldFailures;
    RecentLines m_commands;
    std::uint64_t m_answerAlarm = 0;
    std::uint64_t m_frameAlarm = 0;

    // The turn: the angle at m_turnTime, and degrees a second from then on.
    double m_turnAngle = kStartAngle;
    ui::Milliseconds m_turnTime = 0;
    double m_speed = 2 * kDegreesPerSpeedStep;
    int m_skip = 0;
    int m_framesSinceVideo = 0;

    std::string m_videoPath;
    ui::Milliseconds m_videoStart = 0;
    std::unique_ptr<VideoDecoder> m_video;
    // Decoders told to stop whose worker may still be finishing.
    std::vector<std::unique_ptr<VideoDecoder>> m_stoppedVideos;

    CabinetWorker m_worker;
};

} // namespace arv::sdl
