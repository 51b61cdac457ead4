// The information panel: its layout, pages, keys and the readers behind the text pages.
#include "frontend/info/info_form.h"

#include <array>

#include "common/paths.h"
#include "frontend/catalogue/catalogue.h"
#include "frontend/media/sound_effects.h"
#include "frontend/presentation/artwork.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/menu_family.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/key_bindings.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

// timinit runs this long after the panel loads, and keyDown ignores keys until it stops.
constexpr ui::Milliseconds kKeyGuard = 300;
constexpr ui::Twips kScrollStep = 1000;
// The border is also inset by ten times this width on each side: 40 units.
constexpr int kBorderWidth = 4;
constexpr int kOpaque = 255;
// The menu style under which applyTranslucency changes the opacity; any other style leaves it as
// it is.
constexpr long long kTranslucentMenuStyle = 3;

// The artwork folders of the picture pages 3 to 6.
constexpr std::array<const char*, 4> kShotFolders = {"marquees", "flyers", "cabinets", "snap"};

// Pages 3 to 6 show the pictures of kShotFolders, indexed by page - 3.
bool isPicturePage(int page) {
    return page >= 3;
}

} // namespace

InfoForm::InfoForm(const Collaborators& with)
    : ui::Form(with.desktop, "Info"), m_artwork(with.artwork), m_browsing(with.browsing),
      m_hooks(with.hooks), m_pages(with.pages), m_keys(with.keys), m_main(with.main),
      m_menuFamily(with.menuFamily), m_pictureLoader(with.pictureLoader),
      m_previewHooks(with.previewHooks), m_settings(with.settings), m_skinScheme(with.skinScheme),
      m_soundEffects(with.soundEffects) {
    addControl("xpreview", ui::ControlKind::Shape).setVisible(false);
    addControl("preview", ui::ControlKind::Image).setVisible(false);
    ui::Control& border = addControl("Shape1", ui::ControlKind::Shape);
    border.setBorderWidth(kBorderWidth);
    addControl("infoc", ui::ControlKind::Label).setOpaque(true);
    // A one-shot guard: the first tick turns it off, which lets keyDown take keys.
    addTimer("timinit", kKeyGuard, false).onTick = [this] { timer("timinit").setEnabled(false); };
    // Timer1 draws the first page; its interval comes from the main form at activation and
    // showPage turns it off.
    addTimer("Timer1", 0, false).onTick = [this] { showPage(); };
    onLoad = [this] { loadForm(); };
    onActivate = [this] { activateForm(); };
    onKeyDown = [this](int keyCode, int) { keyDown(keyCode); };
    // A click on the text or the picture closes the panel.
    control("infoc").onClick = [this] { close(); };
    control("preview").onClick = [this] { close(); };
    wireZoomClicks();
}

// A click on an artwork box of the browser opens the panel on that box's page.
void InfoForm::wireZoomClicks() {
    using Kind = Artwork::Kind;
    const std::pair<ui::Control& (MainForm::*)() const, Kind> boxes[] = {
        {&MainForm::screenPicture, Kind::Screenshot},
        {&MainForm::marqueePicture, Kind::Marquee},
        {&MainForm::flyerPicture, Kind::Flyer},
        {&MainForm::cabinetPicture, Kind::Cabinet},
    };
    for (const auto& [pictureOf, kind] : boxes) {
        (m_main.*pictureOf)().onClick = [this, kind] {
            // A kind with no zoom page opens the catalogue page 0.
            m_browsing.infoPage = zoomPageFor(kind).value_or(0);
            m_main.timkeepfocus().setEnabled(false);
            open();
        };
    }
}

void InfoForm::open() {
    show();
}

void InfoForm::close() {
    m_main.setFocus();
    unload();
}

void InfoForm::loadForm() {
    callHook(m_previewHooks.KillExtras);
    const auto game = m_pages.highlightedGame();
    // The text pages are looked up by the highlighted game's cloneOf; empty when no game is
    // highlighted.
    m_infoSetName = game ? game->cloneOf : std::string();
    const double width = m_main.width();
    const double height = m_main.height();
    move(0, 0, width, height);
    // The invisible xpreview frame gives the picture bounds that produceShot passes to the loader.
    control("xpreview").move(0.05 * width, 0.05 * width, 0.9 * width, 0.9 * height);
    ui::Control& preview = control("preview");
    preview.setWidth(0.9 * width);
    preview.setHeight(0.9 * height);
    const SkinScheme& scheme = m_skinScheme;
    ui::Control& text = control("infoc");
    text.setBackColour(scheme.backColour);
    text.setFont({scheme.listFont, scheme.listFontSize, false});
    text.setForeColour(scheme.highlightColour);
    text.setWidth(width);
    text.setHeight(height);
    setBackColour(scheme.backColour);
    ui::Control& border = control("Shape1");
    border.move(10 * kBorderWidth, 10 * kBorderWidth, width - 20 * kBorderWidth,
                height - 20 * kBorderWidth);
    border.setBorderColour(scheme.highlightColour);
    border.setVisible(true);
    m_menuFamily.applyMenuBackdrop(*this);
    // Both start at load: timinit guards the keys and Timer1 shows the page after its interval.
    timer("timinit").setEnabled(true);
    timer("Timer1").setEnabled(true);
}

void InfoForm::activateForm() {
    applyTranslucency(static_cast<int>(m_skinScheme.menuAlpha));
    // Copied from the main form's timdown, so the first page appears after the same delay.
    timer("Timer1").setInterval(m_main.timdown().interval());
}

void InfoForm::applyTranslucency(int alpha) {
    if (m_settings.menuStyle == kTranslucentMenuStyle) {
        setOpacity(alpha);
    }
}

void InfoForm::keyDown(int keyCode) {
    if (timer("timinit").enabled()) {
        return;
    }
    const KeyBindings& keys = m_keys;
    // The up key raises `top`, moving the text down; any key not bound here closes the panel.
    if (keyCode == keys.upKey) {
        scroll(kScrollStep);
    } else if (keyCode == keys.downKey) {
        scroll(-kScrollStep);
    } else if (keyCode == keys.nextPageKey) {
        turnPage(1);
    } else if (keyCode == keys.prevPageKey) {
        turnPage(-1);
    } else {
        close();
    }
}

// Moves the text one step; the pop sound plays even when the limit stops the move.
void InfoForm::scroll(double step) {
    ui::Control& text = control("infoc");
    // Down stops once the top reaches the form's height, up once the top is at or above minus the
    // text's height: text 5000 tall at top -4500 moves once more, to -5500, then stops.
    const bool canMove = step > 0 ? text.top() < height() : text.top() > -text.height();
    if (canMove) {
        text.setTop(text.top() + step);
    }
    m_soundEffects.PlayPop();
}

void InfoForm::turnPage(int step) {
    // Adding kInfoPageCount keeps the operand non-negative, so page 0 with step -1 wraps to the
    // last page.
    m_browsing.infoPage = (m_browsing.infoPage + step + kInfoPageCount) % kInfoPageCount;
    showPage();
}

void InfoForm::showPage() {
    m_soundEffects.PlayCom();
    // Turned off so the timer's first tick shows the page only once.
    timer("Timer1").setEnabled(false);
    const int page = m_browsing.infoPage;
    if (page == 0) {
        produceCatalogue();
    } else if (page == 1) {
        produceText(m_pages.mameinfoText(m_infoSetName));
    } else if (page == 2) {
        produceText(m_pages.historyText(m_infoSetName));
    } else {
        produceShot(kShotFolders[static_cast<std::size_t>(page - 3)]);
    }
    if (isPicturePage(page)) {
        control("infoc").setVisible(false);
        // Picture pages are shown fully opaque; text pages go back to the skin's menu alpha.
        applyTranslucency(kOpaque);
    } else {
        control("infoc").setVisible(true);
        control("preview").setVisible(false);
        applyTranslucency(static_cast<int>(m_skinScheme.menuAlpha));
    }
    // Runs for picture pages too, while the label is hidden.
    layOutText();
}

void InfoForm::produceCatalogue() {
    const auto game = m_pages.highlightedGame();
    if (!game) {
        return;
    }
    // Without a playedText hook the played text is empty.
    control("infoc").setText(InfoPages::catalogueText(
        *game, m_hooks.playedText ? m_hooks.playedText(*game) : std::string()));
}

void InfoForm::produceText(const std::string& entry) {
    ui::Control& text = control("infoc");
    text.setAutoSize(true);
    text.setWordWrap(false);
    text.setText("");
    text.setText(entry);
}

void InfoForm::produceShot(const char* folder) {
    ui::Control& preview = control("preview");
    preview.setVisible(true);
    const auto path = m_artwork.highlightedArtworkPath(folder);
    if (!path) {
        preview.setVisible(false);
        return;
    }
    PictureLoader& loader = m_pictureLoader;
    // With no placeholder, pictureFound tells whether a real picture was loaded, and the box is
    // hidden when none was.
    loader.setUsePlaceholder(false);
    const ui::Control& frame = control("xpreview");
    loader.LoadPng(*path, preview, frame.height(), frame.width(), frame.top(), frame.left());
    if (!loader.pictureFound()) {
        preview.setVisible(false);
    }
}

// The label takes the height of its wrapped lines, so the scroll keys reach the end of an
// entry however long it is.
void InfoForm::layOutText() {
    ui::Control& text = control("infoc");
    const double left = 0.05 * width();
    // Auto size is turned off before the width is set, so the measured height is that of the text
    // wrapped at its final width.
    text.setAutoSize(false);
    text.setTop(0);
    text.setLeft(left);
    text.setWidth(width() - 2 * left);
    text.setWordWrap(true);
    // The height bounds the up scroll in scroll, so a long entry can be scrolled to its end.
    text.setHeight(text.measureText().height);
}

} // namespace arv::frontend
