// A duration probe for the clock media players: a file lasts as long as its size in bytes
// says (one byte is one millisecond), so tests choose how long a sound plays.
#pragma once

#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/media/media_duration_probe.h"

namespace arv::test {

class ByteLengthProbe final : public media::MediaDurationProbe {
public:
    explicit ByteLengthProbe(FileSystem& fs) : m_fs(fs) {}
    std::optional<ui::Milliseconds> duration(const std::string& hostPath,
                                             std::string* = nullptr) const override {
        const auto stamp = m_fs.stamp(hostPath);
        if (!stamp) {
            return std::nullopt;
        }
        return static_cast<ui::Milliseconds>(stamp->size);
    }

private:
    FileSystem& m_fs;
};

} // namespace arv::test
