// A video viewer that keeps the video's time on the event loop's clock (virtual time under a
// script). Without pictures it draws nothing and plays for the file's real duration, as the
// headless backend needs; with pictures it shows the frame due at each moment.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/media/media_duration_probe.h"
#include "platform/media/video_pictures.h"
#include "platform/media/video_viewer.h"
#include "platform/ui/clock.h"
#include "platform/ui/event_loop.h"

namespace arv::media {

class ClockVideoViewer final : public VideoViewer {
public:
    // Maps a path as the program built it onto the host's file.
    using PathMapper = std::function<std::string(const std::string&)>;

    struct Parts {
        // The file's length decides when a play ends; without a probe the play ends after
        // the last picture.
        const MediaDurationProbe* probe = nullptr;
        std::unique_ptr<VideoPictures> pictures;
    };

    // At least one of the parts is given.
    ClockVideoViewer(ui::Control& control, ui::EventLoop& loop, PathMapper toHostPath, Parts parts);
    ~ClockVideoViewer() override;

    void setSource(const std::string& path) override;
    const std::string& source() const override { return m_source; }
    // With a probe, a file it cannot read does not play.
    void play() override;
    void stop() override;
    PlayState playState() const override { return m_state; }
    void prepare() override { play(); }
    void afterStart() override {}

    // Milliseconds of the file played so far in this play.
    ui::Milliseconds position() const;

    // "source" and "playState" (0 stopped, 2 playing).
    void writeDumpFields(ui::JsonWriter& writer) const override;
    void visibilityChanged() override { follow(); }

private:
    ui::Milliseconds now() const { return m_loop.clock().now(); }
    // Starts or holds the run of the clock, the decoding and the alarms as playing and
    // visibility say.
    void follow();
    void startRun();
    void holdRun();
    void showFrame();
    void reachEnd();
    void unload(LastPicture lastPicture);
    void cancelAlarms();

    ui::EventLoop& m_loop;
    PathMapper m_toHostPath;
    Parts m_parts;
    std::string m_source;
    PlayState m_state = PlayState::Stopped;
    std::optional<ui::Milliseconds> m_duration;
    bool m_picturesOpen = false;
    // The last picture of a play that reached its end is still shown.
    bool m_pictureKept = false;
    // Whether the video's time runs now, since when, and how much ran before.
    bool m_running = false;
    ui::Milliseconds m_runStart = 0;
    ui::Milliseconds m_playedBefore = 0;
    std::uint64_t m_endAlarm = 0;
    std::uint64_t m_frameAlarm = 0;
};

} // namespace arv::media
