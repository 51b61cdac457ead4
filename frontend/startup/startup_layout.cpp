// The start-up's layout.
#include "frontend/startup/startup_layout.h"

#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/scroll_rate.h"
#include "frontend/presentation/skin.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/selection.h"
#include "frontend/state/settings.h"
#include "frontend/state/startup_state.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

constexpr double kPathFontPerHeight = 0.035;

} // namespace

StartupLayout::StartupLayout(const Collaborators& with)
    : m_bookKeeping(with.bookKeeping), m_desktop(with.desktop), m_fs(with.fs),
      m_listPage(with.listPage), m_main(with.main), m_resizer(with.resizer),
      m_selection(with.selection), m_settings(with.settings), m_skin(with.skin),
      m_skinLayout(with.skinLayout), m_skinScheme(with.skinScheme), m_startup(with.startup) {
    // Rescaling on resize starts only once the form has loaded, so resizes made while it loads
    // leave the controls unscaled.
    m_main.afterLoad = [this] { m_startup.rescaleOnResize = true; };
    m_main.onResize = [this] {
        if (m_startup.rescaleOnResize) {
            m_resizer.ScaleControls();
        }
    };
}

// The screen is turned before anything is laid out, and the browser is designed on the
// canvas of that turn.
void StartupLayout::turnScreen() {
    const ui::ScreenRotation rotation = m_settings.rotate;
    m_desktop.setRotation(rotation);
    const DesignCanvas canvas = designCanvasFor(rotation);
    MainForm& main = m_main;
    // A form already on the canvas keeps rescaleOnResize as it was.
    if (main.width() == canvas.width && main.height() == canvas.height) {
        return;
    }
    // A new canvas is a new design, not a size to scale the old layout to.
    m_startup.rescaleOnResize = false;
    main.move(main.left(), main.top(), canvas.width, canvas.height);
    m_startup.rescaleOnResize = true;
}

void StartupLayout::sizeWindow() {
    Settings& settings = m_settings;
    // Either size 0 takes the desktop's: a width of 0 would leave the browser nothing to draw on.
    if (settings.yres == 0 || settings.xres == 0) {
        // Both sizes are replaced together: 1024 by 0 becomes the desktop's width and height, not
        // 1024 by the desktop's height.
        settings.xres = m_startup.desktopWidth;
        settings.yres = m_startup.desktopHeight;
    }
    m_main.setHeight(layoutHeightPixels(settings) * ui::kTwipsPerPixel);
    m_main.setWidth(layoutWidthPixels(settings) * ui::kTwipsPerPixel);
}

void StartupLayout::scaleThumbSpacing() {
    SkinLayout& layout = m_skinLayout;
    const ui::Twips canvasWidth = designCanvasFor(m_settings.rotate).width;
    // Spacing grows with the form's width over the canvas width, rounded half to even: a spacing
    // of 100 on a form 15360 twips wide against a 7680-wide canvas becomes 200.
    layout.thumbSpacing =
        static_cast<double>(roundHalfToEven(layout.thumbSpacing * (m_main.width() / canvasWidth)));
}

void StartupLayout::paintBackground() {
    MainForm& main = m_main;
    main.setBackColour(m_skinScheme.backColour);
    const std::string path = m_settings.ThemesDir + m_bookKeeping.CurrentSkin + "background.jpg";
    FileSystem& fs = m_fs;
    // Without the skin's background file, or when it cannot be decoded, only the back colour is
    // painted.
    if (!fs.fileExists(path)) {
        return;
    }
    auto picture = m_desktop.pictureDecoder().loadPicture(fs.resolve(path));
    if (picture) {
        main.setPicture(std::move(picture), path);
    }
}

void StartupLayout::layOut() {
    // Order matters: sizeWindow resizes only after the resizer is reinitialised for the set skin,
    // and scaleThumbSpacing reads the width sizeWindow left.
    turnScreen();
    m_skin.setRes();
    m_skin.SetTheme();
    m_resizer.ReInitialize();
    sizeWindow();
    scaleThumbSpacing();
    m_listPage.SetListSize();
    // Off from here, so later resizes of the form leave the controls as laid out.
    m_startup.rescaleOnResize = false;
    paintBackground();
}

void StartupLayout::drawFirstPage() {
    m_listPage.makeVis();
    ui::Control& path = m_main.pathLabel();
    // The path's font follows its label: a label 400 twips high gets a font size of 14.
    path.setFontSize(kPathFontPerHeight * path.height());
    setSRate(m_main, m_settings.listScrollRate);
    m_selection.show();
}

} // namespace arv::frontend
