// The playing time of the programs' media files without a sound device: MIDI files from
// their events, everything else (MP3, MPEG video, …) from FFmpeg's demuxers.
#pragma once

#include <optional>
#include <string>

#include "platform/media/media_duration_probe.h"

namespace arv::headless {

class FileDurationProbe final : public media::MediaDurationProbe {
public:
    std::optional<ui::Milliseconds> duration(const std::string& hostPath,
                                             std::string* error = nullptr) const override;
};

} // namespace arv::headless
