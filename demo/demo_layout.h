// Where the demo skin puts each element, in twips of the 7680 × 5760 design canvas; the skin
// file and the background picture are both made from it, so the panels sit behind the boxes.
#pragma once

namespace arv::demo {

struct DesignBox {
    int top;
    int left;
    int width;
    int height;
};

inline constexpr int kDesignWidth = 7680;
inline constexpr int kDesignHeight = 5760;

inline constexpr DesignBox kMarqueeBox{150, 240, 3600, 900};
inline constexpr DesignBox kScreenBox{1200, 240, 3600, 2700};
inline constexpr DesignBox kTitleBox{4200, 240, 1560, 1170};
inline constexpr DesignBox kCabinetBox{4200, 1920, 900, 1260};
inline constexpr DesignBox kFlyerBox{4200, 2940, 900, 1260};
inline constexpr DesignBox kLogoBox{150, 4200, 3240, 900};
inline constexpr DesignBox kListBox{1200, 4200, 3240, 3600};
inline constexpr DesignBox kPathBox{4920, 4200, 3240, 420};
inline constexpr int kNavTop = 5400;
inline constexpr int kNavLeft = 4500;
inline constexpr int kThumbWidth = 600;
inline constexpr int kThumbHeight = 450;

} // namespace arv::demo
