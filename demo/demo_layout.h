// Where the demo skins put each element, in twips of their design canvas (7680 × 5760, stood
// upright for a turned screen); the skin file and the background picture are both made from
// it, so the panels sit behind the boxes.
#pragma once

namespace arv::demo {

struct DesignBox {
    int top;
    int left;
    int width;
    int height;
};

struct SkinDesign {
    int canvasWidth;
    int canvasHeight;
    DesignBox marquee;
    DesignBox screen;
    DesignBox title;
    DesignBox cabinet;
    DesignBox flyer;
    DesignBox logo;
    DesignBox list;
    DesignBox path;
    int navTop;
    int navLeft;
    int thumbWidth;
    int thumbHeight;
    // The background picture, as large as a screen of the skin's shape.
    int backgroundWidth;
    int backgroundHeight;
};

// The skin "Arvello", for an upright screen.
inline constexpr SkinDesign kLandscapeSkin{
    .canvasWidth = 7680,
    .canvasHeight = 5760,
    .marquee = {150, 240, 3600, 900},
    .screen = {1200, 240, 3600, 2700},
    .title = {4200, 240, 1560, 1170},
    .cabinet = {4200, 1920, 900, 1260},
    .flyer = {4200, 2940, 900, 1260},
    .logo = {150, 4200, 3240, 900},
    .list = {1200, 4200, 3240, 3600},
    .path = {4920, 4200, 3240, 420},
    .navTop = 5400,
    .navLeft = 4500,
    .thumbWidth = 600,
    .thumbHeight = 450,
    .backgroundWidth = 1024,
    .backgroundHeight = 768,
};

// The skin "Vertical", for a monitor turned a quarter: the marquee across the top, the
// screenshot beside the smaller artwork, and the list under them.
inline constexpr SkinDesign kVerticalSkin{
    .canvasWidth = 5760,
    .canvasHeight = 7680,
    .marquee = {150, 240, 5280, 1200},
    .screen = {1560, 240, 3360, 2520},
    .title = {1560, 3840, 1680, 1260},
    .cabinet = {2940, 3840, 780, 1140},
    .flyer = {2940, 4740, 780, 1140},
    .logo = {4260, 240, 5280, 600},
    .list = {4980, 240, 5280, 1920},
    .path = {6960, 240, 5280, 360},
    .navTop = 7350,
    .navLeft = 1800,
    .thumbWidth = 600,
    .thumbHeight = 450,
    .backgroundWidth = 768,
    .backgroundHeight = 1024,
};

} // namespace arv::demo
