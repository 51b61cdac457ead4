// The pictures of a video preview on the real backend, decoded by a worker.
#include "platform/sdl/sdl_video_pictures.h"

#include <cmath>

#include "platform/sdl/sdl_picture_decoder.h"

namespace arv::sdl {

namespace {

// How soon to look again for a picture the worker has not finished.
constexpr ui::Milliseconds kLatePoll = 4;

int pixels(ui::Twips twips) {
    return static_cast<int>(std::lround(twips / ui::kTwipsPerPixel));
}

} // namespace

void SdlVideoPictures::open(const std::string& hostPath) {
    releaseStopped();
    const ui::PixelSize box{pixels(m_control.width()), pixels(m_control.height())};
    VideoDecoder::Options options;
    options.maxSize = box;
    options.sound = m_sound;
    m_decoder = std::make_unique<VideoDecoder>(hostPath, options);
}

// The stopped decoder is destroyed at the next open, not here: a stop comes with a step of
// the browser, which must not pay for FFmpeg's clean-up.
void SdlVideoPictures::close(media::LastPicture lastPicture) {
    const bool remove = lastPicture == media::LastPicture::Remove;
    if (m_decoder) {
        m_decoder->requestStop(remove ? m_control.picture() : nullptr);
        m_stopped.push_back(std::move(m_decoder));
    }
    if (remove) {
        m_control.clearPicture();
    }
}

void SdlVideoPictures::releaseStopped() {
    std::erase_if(m_stopped, [](const auto& decoder) { return decoder->workerDone(); });
}

void SdlVideoPictures::pause() {
    m_decoder->setPaused(true);
}

void SdlVideoPictures::resume() {
    m_decoder->setPaused(false);
}

std::optional<ui::Milliseconds> SdlVideoPictures::showFrameAt(ui::Milliseconds position) {
    const FrameWait wait = m_timing == FrameTiming::Exact ? FrameWait::UntilDecoded : FrameWait::No;
    std::optional<VideoFrame> due;
    std::optional<ui::Milliseconds> next;
    while ((next = m_decoder->nextPosition(wait)) && *next <= position) {
        due = m_decoder->takeFrame();
    }
    if (due) {
        m_control.setPicture(std::make_shared<SdlPicture>(due->surface.release()), "");
    }
    if (next) {
        return next;
    }
    if (m_decoder->finished()) {
        return std::nullopt;
    }
    return position + kLatePoll;
}

} // namespace arv::sdl
