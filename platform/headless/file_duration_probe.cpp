// Opens a media file just far enough to know its length and that a decoder for it exists,
// so a file the real player could not play does not "play" here either.
#include "platform/headless/file_duration_probe.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/intreadwrite.h>
#include <libavutil/mathematics.h>
}

#include "platform/media/midi_duration.h"

namespace arv::headless {

namespace {

std::nullopt_t fail(std::string* error, std::string text) {
    if (error) {
        *error = std::move(text);
    }
    return std::nullopt;
}

std::string ffmpegErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct FormatCloser {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
using FormatHandle = std::unique_ptr<AVFormatContext, FormatCloser>;

bool isDecodable(const AVStream& stream) {
    const AVCodecParameters& codec = *stream.codecpar;
    const bool media =
        codec.codec_type == AVMEDIA_TYPE_AUDIO || codec.codec_type == AVMEDIA_TYPE_VIDEO;
    return media && avcodec_find_decoder(codec.codec_id) != nullptr;
}

// Microseconds of the samples the packet marks to be dropped at the start or the end, as an
// encoder's delay and padding are in MP3 files.
std::int64_t skippedMicroseconds(const AVPacket& packet, const AVStream& stream) {
    std::size_t size = 0;
    const std::uint8_t* skip = av_packet_get_side_data(&packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
    const int sampleRate = stream.codecpar->sample_rate;
    if (skip == nullptr || size < 8 || sampleRate <= 0) {
        return 0;
    }
    const std::int64_t samples = std::int64_t{AV_RL32(skip)} + AV_RL32(skip + 4);
    return av_rescale(samples, AV_TIME_BASE, sampleRate);
}

// Adds up the packets of each stream that can be decoded: the container's own estimate
// leaves out the encoder's padding in MP3 files, and the frames before the first time
// stamp of an MPEG stream. The longest stream is the file's length.
std::optional<std::int64_t> playingMicroseconds(AVFormatContext& format) {
    std::map<int, std::int64_t> streams;
    AVPacket* packet = av_packet_alloc();
    while (packet != nullptr && av_read_frame(&format, packet) >= 0) {
        const AVStream& stream = *format.streams[packet->stream_index];
        if (isDecodable(stream)) {
            streams[packet->stream_index] +=
                av_rescale_q(packet->duration, stream.time_base, AV_TIME_BASE_Q) -
                skippedMicroseconds(*packet, stream);
        }
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    if (streams.empty()) {
        return std::nullopt;
    }
    std::int64_t longest = 0;
    for (const auto& [index, microseconds] : streams) {
        longest = std::max(longest, microseconds);
    }
    return longest;
}

std::optional<ui::Milliseconds> containerDuration(const std::string& hostPath, std::string* error) {
    AVFormatContext* opened = nullptr;
    const int openResult = avformat_open_input(&opened, hostPath.c_str(), nullptr, nullptr);
    if (openResult < 0) {
        return fail(error, hostPath + ": " + ffmpegErrorText(openResult));
    }
    const FormatHandle format(opened);
    const int infoResult = avformat_find_stream_info(format.get(), nullptr);
    if (infoResult < 0) {
        return fail(error, hostPath + ": " + ffmpegErrorText(infoResult));
    }
    const std::optional<std::int64_t> microseconds = playingMicroseconds(*format);
    if (!microseconds) {
        return fail(error, hostPath + ": no sound or picture that can be decoded");
    }
    return std::llround(static_cast<double>(std::max<std::int64_t>(*microseconds, 0)) / 1000.0);
}

std::optional<ui::Milliseconds> midiFileDuration(std::ifstream& file, const std::string& hostPath,
                                                 std::string* error) {
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::optional<ui::Milliseconds> length = media::midiDuration(bytes);
    if (!length) {
        return fail(error, hostPath + ": not a readable MIDI file");
    }
    return length;
}

} // namespace

std::optional<ui::Milliseconds> FileDurationProbe::duration(const std::string& hostPath,
                                                            std::string* error) const {
    std::ifstream file(hostPath, std::ios::binary);
    if (!file) {
        return fail(error, hostPath + ": cannot be opened");
    }
    std::string start(4, '\0');
    file.read(start.data(), static_cast<std::streamsize>(start.size()));
    if (media::looksLikeMidi(start)) {
        file.seekg(0);
        return midiFileDuration(file, hostPath, error);
    }
    return containerDuration(hostPath, error);
}

} // namespace arv::headless
