// The size a picture file states in its first bytes, read before decoding so that a picture
// too large to hold is refused without being decoded.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/ui/graphics.h"

namespace arv::ui {

// Enough of the file's start for every format statedPictureSize reads.
inline constexpr std::size_t kPictureHeaderBytes = 26;

// The width and height in a PNG, GIF or BMP header; nullopt for other formats and for a start
// too short to hold them.
std::optional<PixelSize> statedPictureSize(std::string_view fileStart);

// Whether a picture of that size is refused (more than kMaxPicturePixels).
bool tooLargeToDecode(PixelSize size);

} // namespace arv::ui
