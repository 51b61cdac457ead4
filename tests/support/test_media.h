// Sounds, videos and pictures for tests and benchmarks, made by the ffmpeg command from its
// generated sources, so every run gets the same bytes.
#pragma once

#include <string>

#include <gtest/gtest.h>

namespace arv::test {

enum class Channels { Mono, Stereo };

// Each replaces `path`; a failure carries the reason for the test's message.

// A width × height picture of one colour ("red", "0x2040ff"), in the format of its extension.
::testing::AssertionResult makeSolidPicture(const std::string& path, const std::string& colour,
                                            int width, int height);
// `count` different noisy 320 × 240 pictures, numbered from 1 into `pathPattern` ("g%03d.png").
::testing::AssertionResult makeNoisyPictures(const std::string& pathPattern, int count);
// A 440 Hz sine tone of that length, in the format of its extension (".mp3").
::testing::AssertionResult makeTone(const std::string& path, double seconds,
                                    Channels channels = Channels::Mono);
// A 64 × 48 test-pattern video at 25 frames a second, in the format of its extension (".mpeg").
::testing::AssertionResult makeVideo(const std::string& path, double seconds);

enum class PreviewFormat { RealVideo1, RealVideo2, Mp4 };
// A width × height test-pattern video at 25 frames a second whose picture changes every frame,
// with a tone: RealMedia with RealVideo 1.0 or 2.0 and RealAudio 1.0 sound, or MP4.
::testing::AssertionResult makePreviewVideo(const std::string& path, PreviewFormat format,
                                            double seconds, int width, int height);

} // namespace arv::test
