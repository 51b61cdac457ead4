// A screen turned a quarter, a half or three quarters clockwise (a cabinet's monitor mounted
// upright or upside down): the size the forms are laid out for, and the way a point on the
// physical screen maps to the turned picture and back.
#pragma once

#include "platform/ui/graphics.h"

namespace arv::ui {

// Degrees clockwise in which the picture is turned on the physical screen.
enum class ScreenRotation { Upright = 0, Quarter = 90, Half = 180, ThreeQuarters = 270 };

// 0, 90, 180 and 270 turn the screen; every other number leaves it as it is.
constexpr ScreenRotation rotationFromDegrees(long long degrees) {
    switch (degrees) {
    case 90:
        return ScreenRotation::Quarter;
    case 180:
        return ScreenRotation::Half;
    case 270:
        return ScreenRotation::ThreeQuarters;
    default:
        return ScreenRotation::Upright;
    }
}

constexpr int degreesOf(ScreenRotation rotation) {
    return static_cast<int>(rotation);
}

constexpr bool swapsSides(ScreenRotation rotation) {
    return rotation == ScreenRotation::Quarter || rotation == ScreenRotation::ThreeQuarters;
}

// The size of the turned picture on a physical screen of `physical` size.
constexpr PixelSize turnedSize(ScreenRotation rotation, PixelSize physical) {
    return swapsSides(rotation) ? PixelSize{physical.height, physical.width} : physical;
}

struct PixelPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// A pixel of the physical screen to the pixel of the turned picture drawn there. Pixels are
// counted from 0 at the top left, so the corners of one map onto the corners of the other.
constexpr PixelPoint toTurnedPixel(ScreenRotation rotation, PixelSize physical, PixelPoint at) {
    switch (rotation) {
    case ScreenRotation::Quarter:
        return {at.y, physical.width - 1 - at.x};
    case ScreenRotation::Half:
        return {physical.width - 1 - at.x, physical.height - 1 - at.y};
    case ScreenRotation::ThreeQuarters:
        return {physical.height - 1 - at.y, at.x};
    case ScreenRotation::Upright:
        break;
    }
    return at;
}

// The inverse: where a pixel of the turned picture shows on the physical screen.
constexpr PixelPoint toPhysicalPixel(ScreenRotation rotation, PixelSize physical, PixelPoint at) {
    switch (rotation) {
    case ScreenRotation::Quarter:
        return {physical.width - 1 - at.y, at.x};
    case ScreenRotation::Half:
        return {physical.width - 1 - at.x, physical.height - 1 - at.y};
    case ScreenRotation::ThreeQuarters:
        return {at.y, physical.height - 1 - at.x};
    case ScreenRotation::Upright:
        break;
    }
    return at;
}

} // namespace arv::ui
