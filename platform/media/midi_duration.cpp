// Reads a Standard MIDI File's chunks and events far enough to know when its last event
// sounds; the notes themselves are skipped.
#include "platform/media/midi_duration.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace arv::media {

namespace {

constexpr std::string_view kHeaderId = "MThd";
constexpr std::string_view kTrackId = "MTrk";
constexpr std::size_t kHeaderLength = 6;
// Until a file sets its tempo it plays at 120 quarter notes a minute.
constexpr double kDefaultMicrosecondsPerQuarter = 500000.0;
constexpr std::uint8_t kMetaEvent = 0xFF;
constexpr std::uint8_t kMetaEndOfTrack = 0x2F;
constexpr std::uint8_t kMetaTempo = 0x51;
constexpr int kFormatSequentialTracks = 2;

struct TempoChange {
    std::uint64_t tick = 0;
    double microsecondsPerQuarter = kDefaultMicrosecondsPerQuarter;
};

// Big-endian numbers and variable-length quantities from a byte range; every read fails
// instead of running past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_position >= m_bytes.size(); }

    std::optional<std::string_view> take(std::size_t count) {
        if (count > m_bytes.size() - m_position) {
            return std::nullopt;
        }
        const std::string_view part = m_bytes.substr(m_position, count);
        m_position += count;
        return part;
    }

    std::optional<std::uint32_t> number(std::size_t byteCount) {
        const std::optional<std::string_view> part = take(byteCount);
        if (!part) {
            return std::nullopt;
        }
        std::uint32_t value = 0;
        for (const char byte : *part) {
            value = (value << 8) | static_cast<std::uint8_t>(byte);
        }
        return value;
    }

    // Seven bits a byte, high bit set on all but the last; at most four bytes.
    std::optional<std::uint32_t> variable() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::optional<std::uint32_t> byte = number(1);
            if (!byte) {
                return std::nullopt;
            }
            value = (value << 7) | (*byte & 0x7F);
            if ((*byte & 0x80) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }

private:
    std::string_view m_bytes;
    std::size_t m_position = 0;
};

std::size_t channelDataLength(std::uint8_t status) {
    const std::uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Skips a meta event's body, noting tempo changes; true when it ends the track.
std::optional<bool> readMeta(ByteReader& reader, std::uint64_t tick,
                             std::vector<TempoChange>& tempos) {
    const std::optional<std::uint32_t> type = reader.number(1);
    const std::optional<std::uint32_t> length = type ? reader.variable() : std::nullopt;
    const std::optional<std::string_view> body = length ? reader.take(*length) : std::nullopt;
    if (!body) {
        return std::nullopt;
    }
    if (*type == kMetaTempo && body->size() == 3) {
        ByteReader tempo(*body);
        tempos.push_back({tick, static_cast<double>(*tempo.number(3))});
    }
    return *type == kMetaEndOfTrack;
}

// The tick of the track's last event; tracks that lack the end-of-track event end at their
// last event all the same.
std::optional<std::uint64_t> readTrack(std::string_view data, std::uint64_t startTick,
                                       std::vector<TempoChange>& tempos) {
    ByteReader reader(data);
    std::uint64_t tick = startTick;
    std::uint8_t runningStatus = 0;
    while (!reader.atEnd()) {
        const std::optional<std::uint32_t> delta = reader.variable();
        const std::optional<std::uint32_t> first = delta ? reader.number(1) : std::nullopt;
        if (!first) {
            return std::nullopt;
        }
        tick += *delta;
        const auto status = static_cast<std::uint8_t>(*first);
        std::optional<std::string_view> skipped;
        if (status == kMetaEvent) {
            const std::optional<bool> ended = readMeta(reader, tick, tempos);
            if (!ended || *ended) {
                return ended ? std::optional(tick) : std::nullopt;
            }
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            const std::optional<std::uint32_t> length = reader.variable();
            skipped = length ? reader.take(*length) : std::nullopt;
            runningStatus = 0;
        } else if (status >= 0xF0) {
            return std::nullopt;
        } else if (status >= 0x80) {
            runningStatus = status;
            skipped = reader.take(channelDataLength(status));
        } else if (runningStatus != 0) {
            // Running status: this byte was already the first data byte.
            skipped = reader.take(channelDataLength(runningStatus) - 1);
        }
        if (!skipped) {
            return std::nullopt;
        }
    }
    return tick;
}

// Ticks to microseconds: either ticks per quarter note under the tempo map, or a fixed
// number of ticks per frame of a time code.
double microsecondsAt(std::uint64_t endTick, std::uint32_t division,
                      std::vector<TempoChange> tempos) {
    if (division & 0x8000) {
        const int framesPerSecond = -static_cast<std::int8_t>(division >> 8);
        const int ticksPerFrame = static_cast<int>(division & 0xFF);
        return static_cast<double>(endTick) * 1e6 / (framesPerSecond * ticksPerFrame);
    }
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    double microseconds = 0;
    TempoChange current;
    for (const TempoChange& change : tempos) {
        if (change.tick >= endTick) {
            break;
        }
        microseconds += static_cast<double>(change.tick - current.tick) *
                        current.microsecondsPerQuarter / division;
        current = change;
    }
    return microseconds +
           static_cast<double>(endTick - current.tick) * current.microsecondsPerQuarter / division;
}

bool isValidDivision(std::uint32_t division) {
    const bool timeCode = (division & 0x8000) != 0;
    return timeCode ? (division & 0xFF) != 0 : division != 0;
}

struct Header {
    std::uint32_t format = 0;
    std::uint32_t division = 0;
};

// Format, track count and time division, then whatever later versions of the format add.
std::optional<Header> readHeader(ByteReader& reader) {
    const std::optional<std::string_view> id = reader.take(4);
    const std::optional<std::uint32_t> length = id == kHeaderId ? reader.number(4) : std::nullopt;
    const std::optional<std::string_view> body = length ? reader.take(*length) : std::nullopt;
    if (!body || body->size() < kHeaderLength) {
        return std::nullopt;
    }
    ByteReader fields(*body);
    const std::uint32_t format = *fields.number(2);
    fields.take(2);
    const std::uint32_t division = *fields.number(2);
    if (!isValidDivision(division)) {
        return std::nullopt;
    }
    return Header{format, division};
}

} // namespace

bool looksLikeMidi(std::string_view bytes) {
    return bytes.starts_with(kHeaderId);
}

std::optional<ui::Milliseconds> midiDuration(std::string_view bytes) {
    ByteReader reader(bytes);
    const std::optional<Header> header = readHeader(reader);
    if (!header) {
        return std::nullopt;
    }
    std::vector<TempoChange> tempos;
    std::uint64_t endTick = 0;
    int trackCount = 0;
    while (!reader.atEnd()) {
        const std::optional<std::string_view> id = reader.take(4);
        const std::optional<std::uint32_t> length = id ? reader.number(4) : std::nullopt;
        const std::optional<std::string_view> body = length ? reader.take(*length) : std::nullopt;
        if (!body) {
            return std::nullopt;
        }
        if (*id != kTrackId) {
            continue;
        }
        // Tracks of a sequential file play one after another; otherwise they play together.
        const std::uint64_t start = header->format == kFormatSequentialTracks ? endTick : 0;
        const std::optional<std::uint64_t> trackEnd = readTrack(*body, start, tempos);
        if (!trackEnd) {
            return std::nullopt;
        }
        endTick = std::max(endTick, *trackEnd);
        ++trackCount;
    }
    if (trackCount == 0) {
        return std::nullopt;
    }
    return std::llround(microsecondsAt(endTick, header->division, std::move(tempos)) / 1000.0);
}

} // namespace arv::media
