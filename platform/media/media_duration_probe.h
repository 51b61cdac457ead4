// How long a media file plays, for players that follow the event loop's clock instead of a
// sound device.
#pragma once

#include <optional>
#include <string>

#include "platform/ui/clock.h"

namespace arv::media {

class MediaDurationProbe {
public:
    virtual ~MediaDurationProbe() = default;
    // The playing time of the file at `hostPath`; nullopt and `error` when the file is missing
    // or holds nothing a player could decode.
    virtual std::optional<ui::Milliseconds> duration(const std::string& hostPath,
                                                     std::string* error = nullptr) const = 0;
};

} // namespace arv::media
