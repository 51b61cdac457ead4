// The design canvas every position of the browser and of the skins refers to.
#pragma once

#include "platform/ui/screen_rotation.h"

namespace arv::frontend {

inline constexpr ui::Twips kDesignWidth = 7680;
inline constexpr ui::Twips kDesignHeight = 5760;

struct DesignCanvas {
    ui::Twips width = kDesignWidth;
    ui::Twips height = kDesignHeight;
};

// A screen turned a quarter is laid out on the same canvas stood upright.
constexpr DesignCanvas designCanvasFor(ui::ScreenRotation rotation) {
    return ui::swapsSides(rotation) ? DesignCanvas{kDesignHeight, kDesignWidth} : DesignCanvas{};
}

} // namespace arv::frontend
