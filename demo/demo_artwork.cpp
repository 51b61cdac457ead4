// The demo's pictures: five artwork kinds for each game and program, the skin's placeholders
// and background, and the directory logos, all drawn with the subject's title.
#include "demo/demo_artwork.h"

#include <array>
#include <filesystem>

#include "demo/demo_layout.h"
#include "demo/picture_painter.h"

namespace arv::demo {

namespace {

// Colours are 0xRRGGBB, the form the catalogue's colour field uses. kNight is the dark end of the
// title-screen and flyer gradients, and kGold is the accent for credits, frames and the marquee
// border.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kNight = 0x0B1026;
constexpr std::uint32_t kGold = 0xF4D03F;

// A rectangle in picture pixels that a scene is drawn into, so one scene can fill a whole snap,
// the flyer's window or the cabinet's screen.
struct Area {
    int x;
    int y;
    int width;
    int height;
};

// A share of a length, truncated toward zero: part(480, 0.025) is 12 and part(360, 0.12) is 43,
// not 43.2.
int part(int whole, double share) {
    return static_cast<int>(whole * share);
}

// One paddle per entry of `rows`, each 2.5% of the width wide and 12% of the height tall, at the
// horizontal share `column`. Two equal rows draw one paddle twice in the same place.
void paddles(PicturePainter& p, const Area& a, double column, std::array<double, 2> rows) {
    for (const double row : rows) {
        p.rectangle(a.x + part(a.width, column), a.y + part(a.height, row), part(a.width, 0.025),
                    part(a.height, 0.12), kWhite);
    }
}

void tennis(PicturePainter& p, const Area& a, bool doubles) {
    // The dashed centre net: one dash every height/16 pixels, each half that step tall. For a
    // height of 360 the step is 22 and each dash is 11, so there are dashes at 0, 22, …, 352,
    // which makes 17 in all.
    for (int y = 0; y < a.height; y += a.height / 16) {
        p.rectangle(a.x + a.width / 2 - 2, a.y + y, 4, a.height / 32, kWhite);
    }
    // Doubles puts two paddles on each side at different heights. Singles passes the same row
    // twice, so each side shows one paddle.
    if (doubles) {
        paddles(p, a, 0.08, {0.2, 0.62});
        paddles(p, a, 0.89, {0.3, 0.7});
    } else {
        paddles(p, a, 0.08, {0.3, 0.3});
        paddles(p, a, 0.89, {0.55, 0.55});
    }
    // The ball takes its height from the width as well, so it stays square whatever the area's
    // shape.
    p.rectangle(a.x + part(a.width, 0.62), a.y + part(a.height, 0.45), part(a.width, 0.025),
                part(a.width, 0.025), kWhite);
    p.text("3", a.height / 6, kWhite, a.x + part(a.width, 0.35), a.y + a.height / 20, a.width);
    p.text("7", a.height / 6, kWhite, a.x + part(a.width, 0.65), a.y + a.height / 20, a.width);
}

void bricks(PicturePainter& p, const Area& a) {
    // Eight rows share four colours through row / 2, so each colour covers two adjacent rows.
    constexpr std::array<std::uint32_t, 4> kRows = {0xE74C3C, 0xE67E22, 0x27AE60, 0xF1C40F};
    const int brickWidth = a.width / 12;
    const int brickHeight = a.height / 24;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 12; ++column) {
            // Leaves fixed gaps in the wall wherever (5·row + 3·column) is a multiple of 11.
            // Examples are row 0 column 0, row 1 column 2 (5 + 6 = 11) and row 2 column 4 (10 + 12
            // = 22). The same bricks are missing on every run.
            if ((row * 5 + column * 3) % 11 == 0) {
                continue;
            }
            // Each brick is inset 1 px on the left and drawn 2 px narrower and shorter than its
            // cell, leaving a 2 px gap between neighbours.
            p.rectangle(a.x + column * brickWidth + 1,
                        a.y + part(a.height, 0.15) + row * brickHeight, brickWidth - 2,
                        brickHeight - 2, kRows[row / 2]);
        }
    }
    p.rectangle(a.x + part(a.width, 0.42), a.y + part(a.height, 0.8), part(a.width, 0.14),
                part(a.height, 0.03), 0x3498DB);
    // The ball's radius is width/60 + 1, which is 9 px on a 480-wide snap.
    p.disc(a.x + part(a.width, 0.6), a.y + part(a.height, 0.65), a.width / 60 + 1, kWhite);
}

void volley(PicturePainter& p, const Area& a) {
    p.rectangle(a.x + a.width / 2 - 3, a.y + part(a.height, 0.55), 6, part(a.height, 0.32), kWhite);
    p.rectangle(a.x + part(a.width, 0.2), a.y + part(a.height, 0.85), part(a.width, 0.1),
                part(a.height, 0.03), kWhite);
    p.rectangle(a.x + part(a.width, 0.7), a.y + part(a.height, 0.85), part(a.width, 0.1),
                part(a.height, 0.03), kWhite);
    // Nine discs trace the ball's arc, using y = 0.75 − 1.6·t·(1 − t). The arc starts at 0.75,
    // peaks at 0.35 when t = 0.5 and falls back to 0.75. x runs from 0.28 to 0.68, across the net
    // at 0.5. The last disc is the ball at full size, and the others are 2 px trail dots.
    for (int step = 0; step <= 8; ++step) {
        const double t = step / 8.0;
        const double x = 0.28 + 0.4 * t;
        const double y = 0.75 - 1.6 * t * (1 - t);
        p.disc(a.x + part(a.width, x), a.y + part(a.height, y), step == 8 ? a.width / 60 + 1 : 2,
               kWhite);
    }
}

void slides(PicturePainter& p, const Area& a, std::uint32_t colour) {
    // Three cards step 25% right and 15% down. Each later card is drawn over the earlier ones, and
    // each inner face is inset 4 px with shade factors 0.6, 0.9 and 1.2.
    for (int index = 0; index < 3; ++index) {
        const int x = a.x + part(a.width, 0.1 + 0.25 * index);
        const int y = a.y + part(a.height, 0.2 + 0.15 * index);
        p.rectangle(x, y, part(a.width, 0.4), part(a.height, 0.45), kWhite);
        p.rectangle(x + 4, y + 4, part(a.width, 0.4) - 8, part(a.height, 0.45) - 8,
                    shade(colour, 0.6 + 0.3 * index));
    }
}

void waves(PicturePainter& p, const Area& a, std::uint32_t colour) {
    constexpr int kBars = 16;
    for (int bar = 0; bar < kBars; ++bar) {
        // (bar·7) % 11 gives a fixed, uneven sequence: 0, 7, 3, 10, … for bars 0 to 3. The level
        // therefore lies between 0.2 and 0.9, and the bar is 80% of that share of the height.
        const double level = 0.2 + 0.7 * (((bar * 7) % 11) / 10.0);
        const int barHeight = part(a.height, level * 0.8);
        // Bars rest height/12 above the bottom edge. Each is width/16 wide less 4 px, with 2 px on
        // either side.
        p.rectangle(a.x + bar * a.width / kBars + 2, a.y + a.height - barHeight - a.height / 12,
                    a.width / kBars - 4, barHeight, shade(colour, 0.8 + 0.05 * (bar % 5)));
    }
}

// The subject's picture in `a`, on black.
void scene(PicturePainter& p, const Area& a, const ArtworkSubject& subject) {
    // Clearing the area first lets each scene draw only its foreground, including inside the flyer
    // and cabinet gradients.
    p.rectangle(a.x, a.y, a.width, a.height, kBlack);
    switch (subject.scene) {
    case Scene::Tennis:
        return tennis(p, a, false);
    case Scene::Doubles:
        return tennis(p, a, true);
    case Scene::Bricks:
        return bricks(p, a);
    case Scene::Volley:
        return volley(p, a);
    case Scene::Slides:
        return slides(p, a, subject.colour);
    case Scene::Waves:
        return waves(p, a, subject.colour);
    }
}

std::string credit(const ArtworkSubject& subject) {
    // For example "1972  Atari", with two spaces between year and maker.
    return std::string(subject.year) + "  " + std::string(subject.maker);
}

void snap(PicturePainter& p, const ArtworkSubject& subject) {
    scene(p, {0, 0, p.width(), p.height()}, subject);
    // The title goes in grey near the bottom, at nine tenths of the height, over the full-picture
    // scene.
    p.text(subject.title, p.height() / 16, 0x7F8C8D, p.width() / 2, p.height() * 9 / 10, p.width());
}

void titleScreen(PicturePainter& p, const ArtworkSubject& subject) {
    p.verticalGradient(subject.colour, kNight);
    const int w = p.width();
    const int h = p.height();
    p.text(subject.title, h / 6, kWhite, w / 2, h / 5, w * 9 / 10);
    p.text(credit(subject), h / 16, kGold, w / 2, h / 2, w * 9 / 10);
    p.text("PRESS START", h / 14, kWhite, w / 2, h * 3 / 4, w * 9 / 10);
}

void marquee(PicturePainter& p, const ArtworkSubject& subject) {
    p.verticalGradient(shade(subject.colour, 1.4), shade(subject.colour, 0.45));
    p.frame(0, 0, p.width(), p.height(), p.height() / 20, kGold);
    p.text(subject.title, p.height() / 2, kWhite, p.width() / 2, p.height() / 5,
           p.width() * 9 / 10);
}

void flyer(PicturePainter& p, const ArtworkSubject& subject) {
    const int w = p.width();
    const int h = p.height();
    p.verticalGradient(shade(subject.colour, 1.2), kNight);
    p.text(subject.title, h / 10, kWhite, w / 2, h / 20, w * 9 / 10);
    // The gold rectangle is 4 px larger on every side than the scene's window. The scene drawn
    // next covers its inside, leaving a 4 px border. For 300 × 420 the window is at (30, 84) and
    // is 240 × 189.
    p.frame(w / 10 - 4, h / 5 - 4, w * 8 / 10 + 8, h * 45 / 100 + 8, 4, kGold);
    scene(p, {w / 10, h / 5, w * 8 / 10, h * 45 / 100}, subject);
    p.text("Now in your arcade!", h / 22, kGold, w / 2, h * 7 / 10, w * 9 / 10);
    p.text(credit(subject), h / 20, kWhite, w / 2, h * 85 / 100, w * 9 / 10);
}

// Drawn back to front: the body, the marquee band and its title, the screen scene, the control
// panel with two buttons, and a coin door with its slot.
void cabinet(PicturePainter& p, const ArtworkSubject& subject) {
    const int w = p.width();
    const int h = p.height();
    p.verticalGradient(0x2C3E50, 0x111111);
    const std::uint32_t side = shade(subject.colour, 0.7);
    p.rectangle(w / 5, h / 20, w * 3 / 5, h * 9 / 10, side);
    p.rectangle(w / 5 + 6, h / 20 + 6, w * 3 / 5 - 12, h / 9, shade(subject.colour, 1.3));
    p.text(subject.title, h / 24, kWhite, w / 2, h / 20 + h / 30, w * 3 / 5 - 16);
    scene(p, {w / 4, h / 5, w / 2, h * 3 / 10}, subject);
    p.rectangle(w / 6, h / 2 + h / 30, w * 2 / 3, h / 12, 0x222222);
    p.disc(w * 2 / 5, h / 2 + h / 14, h / 50, 0xE74C3C);
    p.disc(w * 3 / 5, h / 2 + h / 14, h / 50, 0xF1C40F);
    p.rectangle(w * 2 / 5, h * 7 / 10, w / 5, h / 8, 0x1B1B1B);
    p.rectangle(w * 2 / 5 + w / 20, h * 7 / 10 + h / 40, w / 10, h / 60, 0xE67E22);
}

void placeholder(PicturePainter& p, std::string_view caption) {
    p.verticalGradient(0x34495E, 0x1C2833);
    p.frame(0, 0, p.width(), p.height(), 3, 0x5D6D7E);
    p.text(caption, p.height() / 7, 0xAEB6BF, p.width() / 2, p.height() * 2 / 5,
           p.width() * 9 / 10);
}

// A design box as pixels of a picture the size of the screen.
void panel(PicturePainter& p, const SkinDesign& design, const DesignBox& box,
           std::uint32_t colour) {
    // Scale factors from the design canvas to this picture's size. For example, a canvas twice as
    // wide as the picture gives sx = 0.5, so a box at left 200 becomes pixel 100, then 94 after
    // the margin.
    const double sx = static_cast<double>(p.width()) / design.canvasWidth;
    const double sy = static_cast<double>(p.height()) / design.canvasHeight;
    constexpr int kMargin = 6;
    p.rectangle(static_cast<int>(box.left * sx) - kMargin, static_cast<int>(box.top * sy) - kMargin,
                static_cast<int>(box.width * sx) + 2 * kMargin,
                static_cast<int>(box.height * sy) + 2 * kMargin, colour);
}

void background(PicturePainter& p, const SkinDesign& design) {
    p.verticalGradient(0x1B2631, 0x0B0F1A);
    // All six boxes get the same panel colour over the gradient.
    for (const DesignBox& box :
         {design.marquee, design.screen, design.title, design.cabinet, design.flyer, design.list}) {
        panel(p, design, box, 0x24344A);
    }
}

template <typename Draw>
bool paint(sdl::SdlTextMeasurer& fonts, const std::string& path, int width, int height,
           Draw&& draw) {
    // The parent folder is created first so that save can write into a fresh tree. The result of
    // save is what is returned.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    PicturePainter painter(fonts, width, height);
    draw(painter);
    return painter.save(path);
}

} // namespace

bool drawArtwork(sdl::SdlTextMeasurer& fonts, const std::string& root,
                 const ArtworkSubject& subject) {
    const std::string file = std::string(subject.name) + ".png";
    // `with` turns a two-argument drawing function into the one-argument callable that paint
    // expects. It captures `subject` by reference, so the callable is only used within this call.
    const auto with = [&subject](void (*draw)(PicturePainter&, const ArtworkSubject&)) {
        return [&subject, draw](PicturePainter& p) { draw(p, subject); };
    };
    // && stops at the first failure, so later kinds are not written. Each kind has its own folder
    // and size: 480 × 360 for snaps and titles, 640 × 160 for marquees, and 300 × 420 for flyers
    // and cabinets.
    return paint(fonts, root + "snap/" + file, 480, 360, with(snap)) &&
           paint(fonts, root + "titles/" + file, 480, 360, with(titleScreen)) &&
           paint(fonts, root + "marquees/" + file, 640, 160, with(marquee)) &&
           paint(fonts, root + "flyers/" + file, 300, 420, with(flyer)) &&
           paint(fonts, root + "cabinets/" + file, 300, 420, with(cabinet));
}

bool drawTitleScreen(sdl::SdlTextMeasurer& fonts, const std::string& path,
                     const ArtworkSubject& subject) {
    // At 640 × 480, larger than the 480 × 360 title in drawArtwork.
    return paint(fonts, path, 640, 480, [&subject](PicturePainter& p) { titleScreen(p, subject); });
}

bool drawSkinPictures(sdl::SdlTextMeasurer& fonts, const std::string& skinFolder) {
    struct Placeholder {
        const char* file;
        const char* caption;
        int width;
        int height;
    };
    constexpr Placeholder kPlaceholders[] = {
        {"screen32.jpg", "No Screenshot", 480, 360}, {"tscreen32.jpg", "No Title", 480, 360},
        {"marquee32.jpg", "No Marquee", 640, 160},   {"flyer32.jpg", "No Flyer", 300, 420},
        {"cabinet32.jpg", "No Cabinet", 300, 420},   {"NotFound.png", "Not Found", 160, 120},
    };
    // Stops at the first placeholder that fails. The background is only drawn once all six have
    // been written.
    for (const Placeholder& each : kPlaceholders) {
        if (!paint(fonts, skinFolder + each.file, each.width, each.height,
                   [&each](PicturePainter& p) { placeholder(p, each.caption); })) {
            return false;
        }
    }
    // The default background uses kLandscapeSkin.
    return drawBackground(fonts, skinFolder, kLandscapeSkin);
}

bool drawBackground(sdl::SdlTextMeasurer& fonts, const std::string& skinFolder,
                    const SkinDesign& design) {
    // The picture takes the design's background size, while panel scales each box from the
    // design's canvas size.
    return paint(fonts, skinFolder + "background.jpg", design.backgroundWidth,
                 design.backgroundHeight, [&design](PicturePainter& p) { background(p, design); });
}

bool drawLogo(sdl::SdlTextMeasurer& fonts, const std::string& path, std::string_view caption,
              std::uint32_t colour) {
    // A 540 × 150 banner whose gradient runs between shades 1.3 and 0.5 of the directory's colour.
    return paint(fonts, path, 540, 150, [caption, colour](PicturePainter& p) {
        p.verticalGradient(shade(colour, 1.3), shade(colour, 0.5));
        p.frame(0, 0, p.width(), p.height(), 4, kGold);
        p.text(caption, p.height() / 2, kWhite, p.width() / 2, p.height() / 5, p.width() * 9 / 10);
    });
}

} // namespace arv::demo
