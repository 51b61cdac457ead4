// The size a picture file states in its first bytes, read before decoding so that a picture
// too large to hold is refused without being decoded.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/graphics.h"

namespace arv::ui {

// How much of the file's start is read: room for a JPEG's metadata segments or a GIF's
// colour table and extensions before the size.
inline constexpr std::size_t kPictureHeaderBytes = 64 * 1024;

// The width and height in a PNG, GIF, BMP, PCX or JPEG header (for a GIF, the larger of the
// screen and its first image); nullopt for other formats and when the size is not within the
// start.
std::optional<PixelSize> statedPictureSize(std::string_view fileStart);

// Whether a picture of that size is refused (more than kMaxPicturePixels).
bool tooLargeToDecode(PixelSize size);

// Why a picture with that start is not decoded: a size above the limit, or a format we read
// whose size is not within the start; nullopt when it may be decoded.
std::optional<std::string> refusalOf(std::string_view fileStart);

} // namespace arv::ui
