// The holiday effects: the tune, the falling shapes, the greeting flash and the list colours,
// each running from a timer of the browser until the front end ends.
#include "frontend/media/holidays.h"

#include <chrono>
#include <cmath>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"

namespace arv::frontend {

namespace {

// Christmas stripes the list white and light blue and flashes the label red and green. Halloween
// uses black and orange, with dark purple shapes.
constexpr ui::Colour kLightBlue = ui::rgb(0, 128, 255);
constexpr ui::Colour kWhite = ui::rgb(255, 255, 255);
constexpr ui::Colour kRed = ui::rgb(255, 0, 0);
constexpr ui::Colour kGreen = ui::rgb(0, 255, 0);
constexpr ui::Colour kOrange = ui::rgb(255, 128, 0);
constexpr ui::Colour kBlack = ui::rgb(0, 0, 0);
constexpr ui::Colour kDarkPurple = ui::rgb(64, 0, 64);
constexpr const char* kMerryChristmas = "Merry Christmas";
constexpr const char* kHappyHalloween = "Happy Halloween";
// The Halloween flash's sound comes from the default skin, whatever skin is in use.
constexpr const char* kCommandSound = "themes\\arvello\\com.mp3";
// Out of 1000 per animation step: how likely a greeting flash is.
constexpr double kChristmasFlashAbove = 600;
// The draw in moveShapes is random() * 1000, so Halloween flashes on about 2% of steps and
// Christmas on about 40%.
constexpr double kHalloweenFlashAbove = 980;
// Speed is the truncated random() * 65 plus a base, so Christmas shapes fall 60 to 124 per step
// and Halloween shapes 600 to 664.
constexpr int kSpeedSpread = 65;

// The tune is copied from sourceFile into the app folder when it is not already there.
struct HolidayFiles {
    const char* sourceFile;
    const char* tuneFile;
};

constexpr HolidayFiles kChristmasFiles{"decryption.enc", "peanuts.mid"};
constexpr HolidayFiles kHalloweenFiles{"encryption.dec", "undertaker.mid"};

} // namespace

Holidays::Holidays(const Collaborators& with)
    : m_appDir(with.appDir), m_calendar(with.calendar), m_fs(with.fs), m_listPage(with.listPage),
      m_main(with.main), m_mpBg(with.mpBg), m_mpFX(with.mpFX), m_music(with.music) {
    // timSnow and timRotCol are enabled by startHoliday. timkillligh is enabled only by moveShapes
    // and switches itself off after one tick.
    m_main.timSnow().onTick = [this] { moveShapes(); };
    m_main.timkillligh().onTick = [this] { flashGreeting(); };
    m_main.timRotCol().onTick = [this] { cycleListColours(); };
}

void Holidays::startHolidayOfToday() {
    // Only the month and day are matched, so any year counts. Any other day starts nothing.
    const std::string today = monthDayYear(m_calendar.today());
    if (today.starts_with("12/25/")) {
        startChristmas();
    } else if (today.starts_with("10/31/")) {
        startHalloween();
    }
}

void Holidays::startChristmas() {
    startHoliday(Holiday::Christmas);
}

void Holidays::startHalloween() {
    startHoliday(Holiday::Halloween);
}

// The order matters. halloweenMode must be set before createShapes, which reads it to pick the
// shape kind. The lightning is made after the shapes, because the copies are taken from element 0
// before it becomes the full-screen flash rectangle.
void Holidays::startHoliday(Holiday holiday) {
    playTune(holiday);
    if (holiday == Holiday::Halloween) {
        halloweenMode = true;
    }
    // Seeded from the clock, so each run draws different positions and sizes.
    m_random.seed(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    createShapes();
    if (halloweenMode) {
        makeLightningFlash();
    }
    m_main.timSnow().setEnabled(true);
    m_main.timRotCol().setEnabled(true);
}

// The tune repeats on its own, and the next and previous piece keys find nothing to go to.
void Holidays::playTune(Holiday holiday) {
    const HolidayFiles& files = holiday == Holiday::Halloween ? kHalloweenFiles : kChristmasFiles;
    const std::string tune = joinPath(m_appDir, files.tuneFile);
    FileSystem& fs = m_fs;
    // A failed copy is ignored, and the player is still given the tune path.
    if (!fs.fileExists(tune)) {
        ignoreFailure([&] { return fs.copyFile(joinPath(m_appDir, files.sourceFile), tune); });
    }
    media::MediaPlayer& mpBg = m_mpBg;
    mpBg.setFileName(tune);
    // The playlist holds only the tune path, so entry 0 is the tune. With a count of 0,
    // musicStateChanged sends the index back to 0 and plays the tune again.
    m_music.playlist = tune;
    mpBg.play();
    m_music.trackIndex = 0;
    m_music.trackCount = 0;
}

// Uniform in [0, 1).
double Holidays::random() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_random);
}

void Holidays::createShapes() {
    MainForm& main = m_main;
    // Element 0 is the design every copy is made from. Copies 1 to 100 are kept in m_shapes for
    // moveShapes.
    const ui::Control& design = main.snowShape(0);
    for (int i = 1; i <= kSnowCount; ++i) {
        ui::Control& shape = main.copyControl(design, i);
        m_shapes[i] = &shape;
        // For example, a form 12000 wide and a draw of 0.5 give a left of 6000.
        snowX[i] = std::trunc(main.width() * random());
        snowY[i] = std::trunc(main.height() * random());
        if (halloweenMode) {
            snowSpeed[i] = static_cast<int>(random() * kSpeedSpread) + 600;
            // Halloween shapes are ovals up to 35 wide and four times as tall. Christmas shapes
            // are squares up to 25, otherwise as the design.
            const double width = 35 * random();
            shape.setWidth(width);
            shape.setHeight(4 * width);
            shape.setShapeType(ui::ShapeType::Oval);
            shape.setBackColour(kDarkPurple);
            shape.setBorderColour(kDarkPurple);
            shape.setBorderWidth(0);
            shape.setFilled(true);
            shape.setDrawMode(ui::DrawMode::Copy);
        } else {
            snowSpeed[i] = static_cast<int>(random() * kSpeedSpread) + 60;
            const double size = 25 * random();
            shape.setWidth(size);
            shape.setHeight(size);
        }
        shape.setLeft(snowX[i]);
        shape.setTop(snowY[i]);
        shape.setVisible(true);
        shape.bringToFront();
    }
}

// Element 0 becomes the lightning: the whole form turned over, shown only for a flash.
void Holidays::makeLightningFlash() {
    MainForm& main = m_main;
    ui::Control& flash = main.snowShape(0);
    flash.setShapeType(ui::ShapeType::Rectangle);
    // The rectangle covers the whole form. White drawn with Xor inverts whatever lies beneath it.
    flash.move(0, 0, main.width(), main.height());
    flash.setBackColour(kWhite);
    flash.setFilled(true);
    flash.setDrawMode(ui::DrawMode::Xor);
    flash.bringToFront();
    flash.setVisible(false);
}

void Holidays::moveShapes() {
    MainForm& main = m_main;
    // One draw per step serves both flash tests.
    const double r = random() * 1000;
    for (int i = 1; i <= kSnowCount; ++i) {
        snowY[i] += snowSpeed[i];
        // A shape that reaches the bottom starts again at the top, at a new random left, and keeps
        // its speed.
        if (snowY[i] >= main.height()) {
            snowY[i] = 0;
            snowX[i] = std::trunc(main.width() * random());
        }
        m_shapes[i]->setLeft(snowX[i]);
        m_shapes[i]->setTop(snowY[i]);
    }
    // The flash rectangle is shown here, and the next timkillligh tick hides it in flashHalloween.
    if (halloweenMode && r > kHalloweenFlashAbove) {
        ui::Control& flash = main.snowShape(0);
        flash.setVisible(true);
        flash.bringToFront();
        main.timkillligh().setEnabled(true);
    }
    if (!halloweenMode && r > kChristmasFlashAbove) {
        main.timkillligh().setEnabled(true);
    }
}

// Each enable gives exactly one greeting change, because the tick turns its own timer off.
void Holidays::flashGreeting() {
    if (halloweenMode) {
        flashHalloween();
    } else {
        flashChristmas();
    }
    m_main.timkillligh().setEnabled(false);
}

// The command sound plays even with the sound muted.
void Holidays::flashHalloween() {
    m_main.snowShape(0).setVisible(false);
    media::MediaPlayer& mpFX = m_mpFX;
    mpFX.setFileName(joinPath(m_appDir, kCommandSound));
    mpFX.play();
    ui::Control& path = m_main.pathLabel();
    // The black branch is taken only while the label shows other text in orange. Once it shows the
    // greeting, every flash sets orange.
    if (path.text() != kHappyHalloween && path.foreColour() == kOrange) {
        path.setText(kHappyHalloween);
        path.setForeColour(kBlack);
    } else {
        path.setForeColour(kOrange);
        path.setText(kHappyHalloween);
    }
}

void Holidays::flashChristmas() {
    ui::Control& path = m_main.pathLabel();
    // The colour alternates between red and green, and the greeting text is written on each change
    // to red.
    if (path.foreColour() == kRed) {
        path.setForeColour(kGreen);
    } else {
        path.setForeColour(kRed);
        path.setText(kMerryChristmas);
    }
}

void Holidays::cycleListColours() {
    // The phase flips every tick. Halloween repaints only on alternate ticks, always black and
    // orange, while Christmas swaps white and light blue between even and odd slots each tick.
    colourPhase = !colourPhase;
    if (halloweenMode) {
        if (colourPhase) {
            colourListLabels(kBlack, kOrange);
        }
    } else if (colourPhase) {
        colourListLabels(kWhite, kLightBlue);
    } else {
        colourListLabels(kLightBlue, kWhite);
    }
    // The highlighted slot is painted after the stripes so its colour wins. It is skipped when
    // that slot has no label.
    if (ui::Control* highlighted = m_main.findListLabel(m_listPage.highlightSlot)) {
        highlighted->setForeColour(halloweenMode ? kGreen : kRed);
    }
}

// The text list's labels, however many the page has; a picture list has none to colour.
void Holidays::colourListLabels(ui::Colour even, ui::Colour odd) {
    // Slots without a label are skipped.
    for (int slot = 0; slot < m_listPage.slotCount; ++slot) {
        if (ui::Control* label = m_main.findListLabel(slot)) {
            label->setForeColour(slot % 2 == 0 ? even : odd);
        }
    }
}

} // namespace arv::frontend
