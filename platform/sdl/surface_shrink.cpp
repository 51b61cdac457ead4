// Makes a smaller copy of a decoded picture, each new pixel the average of the pixels it
// covers, so a large picture drawn in a small box keeps only what is shown.
#include "platform/sdl/surface_shrink.h"

#include <array>
#include <cstdint>

namespace arv::sdl {

namespace {

// The four bytes of an ARGB8888 pixel, each averaged on its own.
constexpr int kChannels = 4;

// The source columns or rows [first, last) that target column or row `index` covers.
struct Span {
    int first = 0;
    int last = 0;
};

// Maps by integer scaling: shrinking 10 columns to 4 gives the spans [0,2), [2,5), [5,7) and
// [7,10).
Span spanOf(int index, int sourceLength, int targetLength) {
    const auto scaled = [&](int at) {
        return static_cast<int>(static_cast<long long>(at) * sourceLength / targetLength);
    };
    const int first = scaled(index);
    const int last = scaled(index + 1);
    // Keeps at least one source pixel, so averageOf never divides by zero, even when the target is
    // as large as the source.
    return {first, last > first ? last : first + 1};
}

// The pitch is multiplied in ptrdiff_t, so the byte offset of a low row in a tall surface does not
// overflow int.
const std::uint32_t* rowOf(const SDL_Surface* surface, int row) {
    return reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(surface->pixels) +
        static_cast<std::ptrdiff_t>(row) * surface->pitch);
}

std::uint32_t* writableRowOf(SDL_Surface* surface, int row) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(row) * surface->pitch);
}

std::uint32_t averageOf(const SDL_Surface* source, Span columns, Span rows) {
    std::array<std::uint64_t, kChannels> sums{};
    for (int row = rows.first; row < rows.last; ++row) {
        const std::uint32_t* pixels = rowOf(source, row);
        for (int column = columns.first; column < columns.last; ++column) {
            for (int channel = 0; channel < kChannels; ++channel) {
                // Channel 0 is the lowest byte (blue in ARGB8888) and channel 3 is alpha; each is
                // summed apart so no channel carries into the next.
                sums[static_cast<std::size_t>(channel)] += pixels[column] >> (8 * channel) & 0xffu;
            }
        }
    }
    const auto count = static_cast<std::uint64_t>(columns.last - columns.first) *
                       static_cast<std::uint64_t>(rows.last - rows.first);
    std::uint32_t pixel = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        // Integer division truncates: pixel values 1 and 2 average to 1.
        pixel |= static_cast<std::uint32_t>(sums[static_cast<std::size_t>(channel)] / count)
                 << (8 * channel);
    }
    return pixel;
}

} // namespace

SDL_Surface* shrunkSurface(SDL_Surface* source, ui::PixelSize size) {
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) {
        return nullptr;
    }
    // The source is locked while its pixels are read; the target is new and written straight away.
    SDL_LockSurface(source);
    for (int y = 0; y < size.height; ++y) {
        const Span rows = spanOf(y, source->h, size.height);
        std::uint32_t* out = writableRowOf(target, y);
        for (int x = 0; x < size.width; ++x) {
            out[x] = averageOf(source, spanOf(x, source->w, size.width), rows);
        }
    }
    SDL_UnlockSurface(source);
    return target;
}

} // namespace arv::sdl
