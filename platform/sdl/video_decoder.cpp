// Decodes a video file on a worker thread into a short queue of pictures ready to draw.
#include "platform/sdl/video_decoder.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/sdl/sdl_thread.h"

namespace arv::sdl {

namespace {

// Decoding runs at most this far ahead of what is heard, so a long sound is not held whole.
constexpr int kSoundAheadMs = 1000;
constexpr auto kSoundPoll = std::chrono::milliseconds(20);

constexpr AVPixelFormat kSurfaceFormat =
    SDL_BYTEORDER == SDL_LIL_ENDIAN ? AV_PIX_FMT_BGRA : AV_PIX_FMT_ARGB;

std::string ffmpegErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

struct FormatCloser {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
struct CodecFreer {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ScalerFreer {
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct ResamplerFreer {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

using FormatHandle = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecHandle = std::unique_ptr<AVCodecContext, CodecFreer>;
using PacketHandle = std::unique_ptr<AVPacket, PacketFreer>;
using FrameHandle = std::unique_ptr<AVFrame, FrameFreer>;
using ScalerHandle = std::unique_ptr<SwsContext, ScalerFreer>;
using ResamplerHandle = std::unique_ptr<SwrContext, ResamplerFreer>;

CodecHandle openDecoder(const AVStream& stream) {
    const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!decoder) {
        return nullptr;
    }
    CodecHandle codec(avcodec_alloc_context3(decoder));
    if (!codec || avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0 ||
        avcodec_open2(codec.get(), decoder, nullptr) < 0) {
        return nullptr;
    }
    codec->pkt_timebase = stream.time_base;
    return codec;
}

int fitted(int side, int limit) {
    return limit > 0 ? std::min(side, limit) : side;
}

} // namespace

// Everything FFmpeg: lives on the worker thread only.
class VideoDecoder::Worker final {
public:
    Worker(VideoDecoder& owner, std::string hostPath, const Options& options)
        : m_owner(owner), m_hostPath(std::move(hostPath)), m_maxSize(options.maxSize),
          m_sound(options.sound) {}

    void run() { m_owner.end(decodeAll()); }

private:
    std::string decodeAll();
    std::string open();
    void openSound();
    bool decodePacket(AVCodecContext* codec, const AVPacket* packet);
    bool deliver(AVCodecContext& codec, AVFrame& frame);
    bool deliverPicture(AVFrame& frame);
    bool deliverSound(AVFrame& frame);
    ui::Milliseconds positionOf(const AVFrame& frame);

    VideoDecoder& m_owner;
    std::string m_hostPath;
    ui::PixelSize m_maxSize;
    VideoSound m_sound;
    FormatHandle m_format;
    int m_videoIndex = -1;
    int m_audioIndex = -1;
    CodecHandle m_video;
    CodecHandle m_audio;
    ScalerHandle m_scaler;
    ResamplerHandle m_resampler;
    SdlVideoSound* m_device = nullptr;
    ui::Milliseconds m_lastPosition = 0;
    std::vector<std::int16_t> m_samples;
};

std::string VideoDecoder::Worker::decodeAll() {
    if (std::string failure = open(); !failure.empty()) {
        return failure;
    }
    const PacketHandle packet(av_packet_alloc());
    if (!packet) {
        return "out of memory";
    }
    while (!m_owner.stopping() && av_read_frame(m_format.get(), packet.get()) >= 0) {
        const int index = packet->stream_index;
        const bool going = index == m_videoIndex   ? decodePacket(m_video.get(), packet.get())
                           : index == m_audioIndex ? decodePacket(m_audio.get(), packet.get())
                                                   : true;
        av_packet_unref(packet.get());
        if (!going) {
            return "";
        }
    }
    // The decoders still hold the last frames of the file.
    if (m_video && !decodePacket(m_video.get(), nullptr)) {
        return "";
    }
    if (m_audio) {
        decodePacket(m_audio.get(), nullptr);
    }
    return "";
}

std::string VideoDecoder::Worker::open() {
    AVFormatContext* opened = nullptr;
    const int openResult = avformat_open_input(&opened, m_hostPath.c_str(), nullptr, nullptr);
    if (openResult < 0) {
        return m_hostPath + ": " + ffmpegErrorText(openResult);
    }
    m_format.reset(opened);
    const int infoResult = avformat_find_stream_info(m_format.get(), nullptr);
    if (infoResult < 0) {
        return m_hostPath + ": " + ffmpegErrorText(infoResult);
    }
    m_videoIndex = av_find_best_stream(m_format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (m_videoIndex >= 0) {
        m_video = openDecoder(*m_format->streams[m_videoIndex]);
    }
    if (m_sound == VideoSound::On) {
        openSound();
    }
    if (!m_video && !m_audio) {
        return m_hostPath + ": no picture or sound that can be decoded";
    }
    return "";
}

// A file whose sound cannot be decoded or heard still shows its pictures.
void VideoDecoder::Worker::openSound() {
    m_audioIndex = av_find_best_stream(m_format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (m_audioIndex < 0) {
        return;
    }
    m_audio = openDecoder(*m_format->streams[m_audioIndex]);
    if (!m_audio) {
        return;
    }
    AVChannelLayout input{};
    if (m_audio->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&input, m_audio->ch_layout.nb_channels);
    } else {
        av_channel_layout_copy(&input, &m_audio->ch_layout);
    }
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* resampler = nullptr;
    const int made =
        swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, SdlVideoSound::kFrequency,
                            &input, m_audio->sample_fmt, m_audio->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&input);
    m_resampler.reset(resampler);
    std::unique_ptr<SdlVideoSound> device;
    if (made < 0 || swr_init(resampler) < 0 || !(device = SdlVideoSound::open())) {
        m_audio.reset();
        m_audioIndex = -1;
        return;
    }
    m_device = device.get();
    m_owner.attachSound(std::move(device),
                        m_video ? SoundStart::WithFirstPicture : SoundStart::AtOnce);
}

// False when the worker is told to stop.
bool VideoDecoder::Worker::decodePacket(AVCodecContext* codec, const AVPacket* packet) {
    if (avcodec_send_packet(codec, packet) < 0) {
        return true;
    }
    const FrameHandle frame(av_frame_alloc());
    if (!frame) {
        return true;
    }
    while (avcodec_receive_frame(codec, frame.get()) >= 0) {
        const bool going = deliver(*codec, *frame);
        av_frame_unref(frame.get());
        if (!going) {
            return false;
        }
    }
    return true;
}

bool VideoDecoder::Worker::deliver(AVCodecContext& codec, AVFrame& frame) {
    return &codec == m_video.get() ? deliverPicture(frame) : deliverSound(frame);
}

bool VideoDecoder::Worker::deliverPicture(AVFrame& frame) {
    const int width = fitted(frame.width, m_maxSize.width);
    const int height = fitted(frame.height, m_maxSize.height);
    m_scaler.reset(sws_getCachedContext(m_scaler.release(), frame.width, frame.height,
                                        static_cast<AVPixelFormat>(frame.format), width, height,
                                        kSurfaceFormat, SWS_BILINEAR, nullptr, nullptr, nullptr));
    SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!m_scaler || !surface) {
        return true;
    }
    std::uint8_t* target[1] = {static_cast<std::uint8_t*>(surface->pixels)};
    const int pitch[1] = {surface->pitch};
    sws_scale(m_scaler.get(), frame.data, frame.linesize, 0, frame.height, target, pitch);
    if (!m_owner.waitForRoom()) {
        return false;
    }
    m_owner.push({positionOf(frame), std::move(surface)});
    return true;
}

bool VideoDecoder::Worker::deliverSound(AVFrame& frame) {
    const int room = swr_get_out_samples(m_resampler.get(), frame.nb_samples);
    if (room <= 0) {
        return true;
    }
    m_samples.resize(static_cast<std::size_t>(room) * SdlVideoSound::kChannels);
    auto* out = reinterpret_cast<std::uint8_t*>(m_samples.data());
    const int converted =
        swr_convert(m_resampler.get(), &out, room,
                    const_cast<const std::uint8_t**>(frame.extended_data), frame.nb_samples);
    if (converted > 0) {
        m_device->queue(m_samples.data(), static_cast<std::size_t>(converted));
    }
    // Before the first picture the device is held, so nothing drains yet.
    while (m_owner.soundStarted() && m_device->queuedMilliseconds() > kSoundAheadMs) {
        if (m_owner.stopping()) {
            return false;
        }
        std::this_thread::sleep_for(kSoundPoll);
    }
    return !m_owner.stopping();
}

// Milliseconds from the stream's start; never earlier than the picture before.
ui::Milliseconds VideoDecoder::Worker::positionOf(const AVFrame& frame) {
    const AVStream& stream = *m_format->streams[m_videoIndex];
    const std::int64_t stamp = frame.best_effort_timestamp;
    if (stamp != AV_NOPTS_VALUE) {
        const std::int64_t start = stream.start_time != AV_NOPTS_VALUE ? stream.start_time : 0;
        m_lastPosition =
            std::max(m_lastPosition, av_rescale_q(stamp - start, stream.time_base, {1, 1000}));
    }
    return m_lastPosition;
}

VideoDecoder::VideoDecoder(std::string hostPath, Options options)
    : m_queueLength(std::max<std::size_t>(options.queueLength, 1)) {
    m_thread = startSdlThread([this, path = std::move(hostPath), options] {
        Worker(*this, path, options).run();
        dropFramesIfStopped();
        m_workerDone = true;
    });
}

VideoDecoder::~VideoDecoder() {
    requestStop();
    m_thread.join();
}

void VideoDecoder::requestStop(std::shared_ptr<const ui::Picture> lastShown) {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_lastShown = std::move(lastShown);
        if (m_sound) {
            m_sound->setPaused(true);
        }
    }
    m_changed.notify_all();
}

void VideoDecoder::setPaused(bool paused) {
    {
        const std::lock_guard lock(m_mutex);
        m_paused = paused;
        if (m_sound && m_soundStarted) {
            m_sound->setPaused(paused);
        }
    }
    // A pause lets no waiter go on, so only going on again needs to wake the worker.
    if (!paused) {
        m_changed.notify_all();
    }
}

std::optional<ui::Milliseconds> VideoDecoder::nextPosition(FrameWait wait) {
    std::unique_lock lock(m_mutex);
    if (wait == FrameWait::UntilDecoded) {
        m_changed.wait(lock, [this] { return !m_frames.empty() || m_ended; });
    }
    if (m_frames.empty()) {
        return std::nullopt;
    }
    return m_frames.front().position;
}

VideoFrame VideoDecoder::takeFrame() {
    const std::lock_guard lock(m_mutex);
    VideoFrame frame = std::move(m_frames.front());
    m_frames.pop_front();
    if (m_sound && !m_soundStarted && !m_paused) {
        m_soundStarted = true;
        m_sound->setPaused(false);
    }
    m_changed.notify_all();
    return frame;
}

bool VideoDecoder::soundStarted() {
    const std::lock_guard lock(m_mutex);
    return m_soundStarted;
}

bool VideoDecoder::finished() {
    const std::lock_guard lock(m_mutex);
    return m_ended && m_frames.empty();
}

std::string VideoDecoder::error() {
    const std::lock_guard lock(m_mutex);
    return m_error;
}

bool VideoDecoder::waitForRoom() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock,
                   [this] { return m_stopping || (!m_paused && m_frames.size() < m_queueLength); });
    return !m_stopping;
}

bool VideoDecoder::stopping() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopping || !m_paused; });
    return m_stopping;
}

void VideoDecoder::push(VideoFrame frame) {
    {
        const std::lock_guard lock(m_mutex);
        m_frames.push_back(std::move(frame));
    }
    m_changed.notify_all();
}

void VideoDecoder::attachSound(std::unique_ptr<SdlVideoSound> sound, SoundStart start) {
    const std::lock_guard lock(m_mutex);
    m_sound = std::move(sound);
    if (start == SoundStart::AtOnce && !m_paused && !m_stopping) {
        m_soundStarted = true;
        m_sound->setPaused(false);
    }
}

// Pictures that will never be shown again are freed here, not by the user-interface thread
// that stops or destroys the decoder: at 300 KB each they would cost its step munmap calls.
void VideoDecoder::dropFramesIfStopped() {
    std::deque<VideoFrame> unshown;
    std::shared_ptr<const ui::Picture> lastShown;
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping) {
            unshown.swap(m_frames);
            lastShown.swap(m_lastShown);
        }
    }
}

void VideoDecoder::end(std::string error) {
    {
        const std::lock_guard lock(m_mutex);
        m_ended = true;
        m_error = std::move(error);
    }
    m_changed.notify_all();
}

} // namespace arv::sdl
