// A skin: where every element of the browser sits (skin.ini), its colours and fonts
// (scheme.cfg), the placeholder pictures and the start sound.
#include "frontend/presentation/skin.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <string_view>

#include "common/ignore_failure.h"
#include "frontend/presentation/list_font_limit.h"
#include "frontend/presentation/list_page.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/skin_choice.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/presentation/skin_values.h"
#include "frontend/state/settings.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

// The path font size is this share of the path label's height; a label 600 high gets size 21.
constexpr double kPathFontPerHeight = 0.035;
// The status font size is the list area's height divided by this; a list area 5000 high gives 100.
constexpr double kStatusFontDivisor = 50;

// Names which of a rectangle's last two values readRect reads as a whole number, and therefore
// which of them comes last in skin.ini.
enum class Rounded { Height, Width };

// Reads top, left, width, height (or top, left, height, width for the logo); the last one is
// a whole number.
void readRect(SkinValueReader& reader, LayoutRect& rect, Rounded rounded = Rounded::Height) {
    reader.readNumber(rect.top);
    reader.readNumber(rect.left);
    if (rounded == Rounded::Height) {
        reader.readNumber(rect.width);
        reader.readInteger(rect.height);
    } else {
        reader.readNumber(rect.height);
        reader.readInteger(rect.width);
    }
}

// skin.ini stores top before left, while move takes left first.
void place(ui::Control& control, const LayoutRect& rect) {
    control.move(rect.left, rect.top, rect.width, rect.height);
}

void sizePathFont(ui::Control& path) {
    path.setFontSize(kPathFontPerHeight * path.height());
}

// Each artwork box is placed as soon as it is read, then its show flag is read. The reader only
// moves forward, so these calls follow the file's order, the same order skinElements in
// skin_choice.cpp walks.
void readBoxes(SkinValueReader& reader, SkinLayout& layout, MainForm& main) {
    readRect(reader, layout.screen);
    place(main.screenBox(), layout.screen);
    reader.readFlag(layout.showScreen);
    readRect(reader, layout.cabinet);
    place(main.cabinetBox(), layout.cabinet);
    reader.readFlag(layout.showCabinet);
    readRect(reader, layout.flyer);
    place(main.flyerBox(), layout.flyer);
    reader.readFlag(layout.showFlyer);
    readRect(reader, layout.marquee);
    place(main.marqueeBox(), layout.marquee);
    reader.readFlag(layout.showMarquee);
}

// Only the first list box is sized here, at the list area's top-left corner and one slot wide and
// high; Shape1 takes the whole list area.
void readList(SkinValueReader& reader, SkinLayout& layout, MainForm& main) {
    readRect(reader, layout.listArea);
    place(main.Shape1(), layout.listArea);
    reader.readNumber(layout.listColumns);
    reader.readText(layout.listStyle);
    reader.readNumber(layout.slotWidth);
    reader.readInteger(layout.slotHeight);
    main.listBox(0).move(layout.listArea.left, layout.listArea.top, layout.slotWidth,
                         layout.slotHeight);
}

// The first arrow gets its new place before ListPage::MoveNav is called.
void readPathAndArrows(SkinValueReader& reader, SkinLayout& layout, MainForm& main,
                       ListPage& listPage) {
    ui::Control& path = main.pathLabel();
    readRect(reader, layout.path);
    place(path, layout.path);
    sizePathFont(path);
    reader.readFlag(layout.showPath);
    reader.readNumber(layout.navTop);
    reader.readInteger(layout.navLeft);
    ui::Control& firstArrow = main.navArrow(0);
    firstArrow.setTop(layout.navTop);
    firstArrow.setLeft(layout.navLeft);
    listPage.MoveNav();
    reader.readFlag(layout.showNav);
    reader.readInteger(layout.thumbSpacing);
    reader.readNumber(layout.listAlignment);
    reader.readInteger(layout.pathAlignment);
    path.setAlignment(alignmentFor(layout.pathAlignment));
    sizePathFont(path);
}

void readLogoTitleAndPreviews(SkinValueReader& reader, SkinLayout& layout, Settings& settings,
                              MainForm& main) {
    // The logo stores its height before its width, so its width is the whole number.
    readRect(reader, layout.logo, Rounded::Width);
    place(main.logoBox(), layout.logo);
    reader.readFlag(layout.showLogo);
    readRect(reader, layout.tscreen);
    place(main.tscreenBox(), layout.tscreen);
    reader.readFlag(layout.showTitle);
    readRect(reader, layout.cabinet3d);
    place(main.cabinet3dBox(), layout.cabinet3d);
    // The cabinet background shares the 3D cabinet's rectangle.
    place(main.cabinetBackground(), layout.cabinet3d);
    reader.readFlag(layout.show3dCabinet);
    reader.readInteger(layout.captureFromWindow);
    // A failed read leaves the holder with the text read before, and converts that.
    reader.readText(layout.previewSwitch);
    settings.useRealPreviews = parseFlag(layout.previewSwitch);
    reader.readText(layout.previewSwitch);
    settings.useCabVideos = parseFlag(layout.previewSwitch);
}

// Ties a placeholder image to its file in the skin folder and to the layout box whose height and
// width it is loaded at.
struct PlaceholderFile {
    ui::Control& (MainForm::*image)() const;
    const char* file;
    LayoutRect SkinLayout::*box;
};

constexpr PlaceholderFile kPlaceholders[] = {
    {&MainForm::screenPlaceholder, "screen32.jpg", &SkinLayout::screen},
    {&MainForm::tscreenPlaceholder, "tscreen32.jpg", &SkinLayout::tscreen},
    {&MainForm::marqueePlaceholder, "marquee32.jpg", &SkinLayout::marquee},
    {&MainForm::flyerPlaceholder, "flyer32.jpg", &SkinLayout::flyer},
    {&MainForm::cabinetPlaceholder, "cabinet32.jpg", &SkinLayout::cabinet},
};

} // namespace

Skin::Skin(const Collaborators& with)
    : m_bookKeeping(with.bookKeeping), m_fs(with.fs), m_listPage(with.listPage), m_main(with.main),
      m_mpFX(with.mpFX), m_outsideNames(with.outsideNames), m_pictureLoader(with.pictureLoader),
      m_settings(with.settings), m_skinLayout(with.skinLayout), m_skinScheme(with.skinScheme) {}

// No separator is added between the parts; for example, ThemesDir "themes/" and CurrentSkin
// "Blue/" give "themes/Blue/skin.ini".
std::string Skin::skinFile(std::string_view name) const {
    return m_settings.ThemesDir + m_bookKeeping.CurrentSkin + std::string(name);
}

SkinValueReader Skin::openSkinFile(std::string_view name) {
    return SkinValueReader(m_fs.readFile(skinFile(name)));
}

void Skin::finishLayout() {
    MainForm& main = m_main;
    ui::Control& firstLabel = main.listLabel(0);
    firstLabel.setText("Sgj");
    firstLabel.setAutoSize(false);
    // The first list label is fixed at the measured height of a sample text in its own font and
    // stops sizing itself, then is hidden.
    firstLabel.setHeight(firstLabel.measureText().height);
    firstLabel.setVisible(false);
    // Each of these four placeholders is set at a left equal to the form's width and a top of 0.
    for (const auto placeholderOf : {&MainForm::flyerPlaceholder, &MainForm::marqueePlaceholder,
                                     &MainForm::screenPlaceholder, &MainForm::cabinetPlaceholder}) {
        ui::Control& placeholder = (main.*placeholderOf)();
        placeholder.setLeft(main.width());
        placeholder.setTop(0);
    }
    // The status label covers the list area, so this must run after readList has filled listArea
    // in.
    place(main.statusLabel(), m_skinLayout.listArea);
}

// scheme.cfg is read in this order: list font name, list font size, back, text and highlight
// colours, menu alpha, pulse flag.
void Skin::readScheme() {
    SkinValueReader reader = openSkinFile("scheme.cfg");
    SkinScheme& scheme = m_skinScheme;
    reader.readText(scheme.listFont);
    reader.readNumber(scheme.listFontSize);
    for (ui::Colour* target : {&scheme.backColour, &scheme.textColour, &scheme.highlightColour}) {
        // A colour whose whole part does not read keeps its previous value.
        if (int colour = 0; reader.readWholePart(colour)) {
            *target = static_cast<ui::Colour>(colour);
        }
    }
    reader.readInteger(scheme.menuAlpha);
    reader.readFlag(m_settings.pulseHighlight);
}

// Held as they are read, so the browser never draws a larger one and the settings are saved
// back held.
void Skin::holdListFontSizes() {
    // Example: with a largest size of 48, a scheme size of 60 becomes 48, and a saved size of 0
    // stays 0, which setScheme treats as none.
    SkinScheme& scheme = m_skinScheme;
    const long long largest = largestListFontSize(m_main.desktop(), scheme.listFont);
    scheme.listFontSize = std::min(scheme.listFontSize, static_cast<double>(largest));
    m_bookKeeping.savedListFontSize = std::min(m_bookKeeping.savedListFontSize, largest);
}

void Skin::loadPlaceholders() {
    MainForm& main = m_main;
    PictureLoader& loader = m_pictureLoader;
    loader.setUsePlaceholder(false);
    for (const PlaceholderFile& placeholder : kPlaceholders) {
        const LayoutRect& box = m_skinLayout.*placeholder.box;
        ui::Control& image = (main.*placeholder.image)();
        // A picture that fails to load is passed over; the other placeholders still load, and each
        // image is hidden either way.
        ignoreFailure([&] {
            return loader.LoadPng(skinFile(placeholder.file), image, box.height, box.width, 0,
                                  main.width());
        });
        image.setVisible(false);
    }
}

// The path takes only its colour and font name here, because its size comes from sizePathFont;
// each of the kArrowCount arrows also takes the list size.
void Skin::styleTexts() {
    const SkinScheme& scheme = m_skinScheme;
    MainForm& main = m_main;
    ui::Control& path = main.pathLabel();
    path.setForeColour(scheme.highlightColour);
    path.setFontName(scheme.listFont);
    for (int arrow = 0; arrow < kArrowCount; ++arrow) {
        ui::Control& label = main.navArrow(arrow);
        label.setForeColour(scheme.highlightColour);
        label.setFontSize(scheme.listFontSize);
        label.setFontName(scheme.listFont);
    }
}

void Skin::styleList() {
    const SkinScheme& scheme = m_skinScheme;
    const SkinLayout& layout = m_skinLayout;
    MainForm& main = m_main;
    // For a list style that is not text, only the first label is hidden and no label is styled.
    if (!isTextList(layout.listStyle)) {
        main.listLabel(0).setVisible(false);
        return;
    }
    const int highlightSlot = m_listPage.highlightSlot;
    for (int slot = 0; slot < m_listPage.slotCount; ++slot) {
        ui::Control& label = main.listLabel(slot);
        label.setForeColour(scheme.textColour);
        // The third font field is true only for the highlighted slot.
        label.setFont({scheme.listFont, scheme.listFontSize, slot == highlightSlot});
    }
    // The pointer is checked, so a highlight slot without a label skips the rest. The highlighted
    // label sizes itself only when the list has more than one column.
    if (ui::Control* highlighted = main.findListLabel(highlightSlot)) {
        highlighted->setAutoSize(layout.listColumns > 1);
        highlighted->setWordWrap(false);
        highlighted->bringToFront();
    }
}

void Skin::styleStatus() {
    const SkinScheme& scheme = m_skinScheme;
    ui::Control& status = m_main.statusLabel();
    status.setFont({scheme.listFont, m_main.Shape1().height() / kStatusFontDivisor, false});
    status.setForeColour(scheme.highlightColour);
    status.setBackColour(scheme.backColour);
}

// The skin is settled in this order: normalise the name, refuse one that leaves the themes folder,
// fall back when skin.ini is missing, then fit a turned screen. fitTurnedScreen runs on each path
// out.
void Skin::useAvailableSkin() {
    std::string& current = m_bookKeeping.CurrentSkin;
    current = skinFolderName(current);
    const std::string& themesDir = m_settings.ThemesDir;
    // skinNameOf strips the leading and trailing separators before the check; admits itself shows
    // the one-time message.
    const bool admitted = m_outsideNames.admits(OutsideName::SkinName, skinNameOf(current));
    if (admitted && skinIsUsable(m_fs, themesDir, current)) {
        fitTurnedScreen();
        return;
    }
    const std::optional<std::string> standIn = standInSkin(m_fs, themesDir);
    if (!admitted) {
        current = standIn.value_or(std::string(kDefaultSkin));
        fitTurnedScreen();
        return;
    }
    std::string line =
        "Arvello: skin \"" + current + "\" not found (no skin.ini in " + themesDir + current + ")";
    if (standIn) {
        line += "; using skin \"" + *standIn + "\" instead";
        current = *standIn;
    } else {
        line += " and no skin folder has one";
    }
    std::cerr << line << "\n" << std::flush;
    fitTurnedScreen();
}

void Skin::fitTurnedScreen() {
    if (m_settings.rotate == ui::ScreenRotation::Upright) {
        return;
    }
    std::string& current = m_bookKeeping.CurrentSkin;
    const std::string& themesDir = m_settings.ThemesDir;
    const DesignCanvas canvas = designCanvasFor(m_settings.rotate);
    // Returns when the current skin has no skin.ini or already fits; when no other skin fits
    // either, the current one stays without a message.
    if (!skinIsUsable(m_fs, themesDir, current) || skinFits(m_fs, themesDir, current, canvas)) {
        return;
    }
    // standInSkin tries kDefaultSkin first, then the folders in listing order, and takes the first
    // usable skin that fits the canvas.
    const std::optional<std::string> fitting =
        standInSkin(m_fs, themesDir, [&](const std::string& skin) {
            return skinFits(m_fs, themesDir, skin, canvas);
        });
    if (!fitting) {
        return;
    }
    std::cerr << "Arvello: skin \"" << current << "\" does not fit the turned screen; using skin \""
              << *fitting << "\" instead\n"
              << std::flush;
    current = *fitting;
}

void Skin::setRes() {
    useAvailableSkin();
    // The four readers below share this one reader, each continuing where the previous one
    // stopped, so their order must match skin.ini.
    SkinValueReader reader = openSkinFile("skin.ini");
    readBoxes(reader, m_skinLayout, m_main);
    readList(reader, m_skinLayout, m_main);
    readPathAndArrows(reader, m_skinLayout, m_main, m_listPage);
    readLogoTitleAndPreviews(reader, m_skinLayout, m_settings, m_main);
    finishLayout();
    // The problem is told only after finishLayout, so the layout is applied as far as the reading
    // got.
    tellUnreadableValue(reader);
}

// A value that cannot be read stops the reading there, and the elements after it keep their
// old places; one typo can hide half the browser, so it is named.
void Skin::tellUnreadableValue(const SkinValueReader& reader) {
    // Cleared first, so a later clean read drops an earlier problem.
    m_layoutProblem.reset();
    const std::optional<SkinValueReader::UnreadableValue>& value = reader.unreadable();
    if (!value) {
        return;
    }
    const std::string where = "skin.ini line " + std::to_string(value->line);
    m_layoutProblem = where + ": cannot read \"" + value->text + "\"";
    std::cerr << "Arvello: " << skinFile("skin.ini") << " line " << value->line
              << ": cannot read \"" << value->text
              << "\"; the elements after it keep their previous places\n"
              << std::flush;
}

void Skin::setScheme() {
    readScheme();
    holdListFontSizes();
    loadPlaceholders();
    // A saved size of 0 or less means none, and the scheme's size stands; a positive one, already
    // held by holdListFontSizes, replaces it.
    if (m_bookKeeping.savedListFontSize > 0) {
        m_skinScheme.listFontSize = static_cast<double>(m_bookKeeping.savedListFontSize);
    }
    styleTexts();
    // SetListSize runs once the final list size is known and before the labels are styled.
    m_listPage.SetListSize();
    styleList();
    styleStatus();
}

ui::TextAlignment alignmentFor(double value) {
    // A value that checkedInt rejects counts as 0, which is left; for example, 2 gives centred and
    // 5 gives left.
    switch (checkedInt(value).value_or(0)) {
    case 1:
        return ui::TextAlignment::Right;
    case 2:
        return ui::TextAlignment::Centre;
    default:
        return ui::TextAlignment::Left;
    }
}

void Skin::SetTheme() {
    setScheme();
    media::MediaPlayer& mpFX = m_mpFX;
    // Muted stops any sound still playing and skips the start sound.
    if (m_bookKeeping.soundMuted) {
        mpFX.stop();
        return;
    }
    // The start sound is start.mp3 in the current skin's folder; whether it exists is not checked
    // here.
    mpFX.setFileName(skinFile("start.mp3"));
    mpFX.play();
}

} // namespace arv::frontend
