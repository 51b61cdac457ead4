// A skin: where every element of the browser sits (skin.ini), its colours and fonts
// (scheme.cfg), the placeholder pictures and the start sound.
#include "frontend/presentation/skin.h"

#include <string_view>

#include "common/ignore_failure.h"
#include "frontend/browser/list_page.h"
#include "frontend/presentation/skin_values.h"
#include "frontend/startup/front_end.h"
#include "shared/profile_values.h"

namespace arv::frontend {

namespace {

constexpr double kPathFontPerHeight = 0.035;
constexpr double kStatusFontDivisor = 50;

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

void place(ui::Control& control, const LayoutRect& rect) {
    control.move(rect.left, rect.top, rect.width, rect.height);
}

void sizePathFont(ui::Control& path) {
    path.setFontSize(kPathFontPerHeight * path.height());
}

std::string skinFile(const FrontEnd& frontEnd, std::string_view name) {
    return frontEnd.settings.ThemesDir + frontEnd.bookKeeping.CurrentSkin + std::string(name);
}

SkinValueReader openSkinFile(FrontEnd& frontEnd, std::string_view name) {
    return SkinValueReader(frontEnd.services.fs.readFile(skinFile(frontEnd, name)));
}

void readBoxes(SkinValueReader& reader, FrontEnd& frontEnd) {
    SkinLayout& layout = frontEnd.skinLayout;
    MainForm& main = frontEnd.main;
    readRect(reader, layout.screen);
    place(main.control("xscreen"), layout.screen);
    reader.readFlag(layout.showScreen);
    readRect(reader, layout.cabinet);
    place(main.control("xcabinet"), layout.cabinet);
    reader.readFlag(layout.showCabinet);
    readRect(reader, layout.flyer);
    place(main.control("xflyer"), layout.flyer);
    reader.readFlag(layout.showFlyer);
    readRect(reader, layout.marquee);
    place(main.control("xmarquee"), layout.marquee);
    reader.readFlag(layout.showMarquee);
}

void readList(SkinValueReader& reader, FrontEnd& frontEnd) {
    SkinLayout& layout = frontEnd.skinLayout;
    MainForm& main = frontEnd.main;
    readRect(reader, layout.listArea);
    place(main.control("Shape1"), layout.listArea);
    reader.readNumber(layout.listColumns);
    reader.readText(layout.listStyle);
    reader.readNumber(layout.slotWidth);
    reader.readInteger(layout.slotHeight);
    main.control("xlist", 0)
        .move(layout.listArea.left, layout.listArea.top, layout.slotWidth, layout.slotHeight);
}

void readPathAndArrows(SkinValueReader& reader, FrontEnd& frontEnd) {
    SkinLayout& layout = frontEnd.skinLayout;
    MainForm& main = frontEnd.main;
    ui::Control& path = main.control("lblPath");
    readRect(reader, layout.path);
    place(path, layout.path);
    sizePathFont(path);
    reader.readFlag(layout.showPath);
    reader.readNumber(layout.navTop);
    reader.readInteger(layout.navLeft);
    ui::Control& firstArrow = main.control("lblNav", 0);
    firstArrow.setTop(layout.navTop);
    firstArrow.setLeft(layout.navLeft);
    MoveNav(frontEnd);
    reader.readFlag(layout.showNav);
    reader.readInteger(layout.thumbSpacing);
    reader.readNumber(layout.listAlignment);
    reader.readInteger(layout.pathAlignment);
    path.setAlignment(alignmentFor(layout.pathAlignment));
    sizePathFont(path);
}

void readLogoTitleAndPreviews(SkinValueReader& reader, FrontEnd& frontEnd) {
    SkinLayout& layout = frontEnd.skinLayout;
    Settings& settings = frontEnd.settings;
    MainForm& main = frontEnd.main;
    readRect(reader, layout.logo, Rounded::Width);
    place(main.control("xlogo"), layout.logo);
    reader.readFlag(layout.showLogo);
    readRect(reader, layout.tscreen);
    place(main.control("xtscreen"), layout.tscreen);
    reader.readFlag(layout.showTitle);
    readRect(reader, layout.cabinet3d);
    place(main.control("x3dcab"), layout.cabinet3d);
    place(main.control("cabbgpic"), layout.cabinet3d);
    reader.readFlag(layout.show3dCabinet);
    reader.readInteger(layout.captureFromWindow);
    // A failed read leaves the holder with the text read before, and converts that.
    reader.readText(layout.previewSwitch);
    settings.useRealPreviews = parseFlag(layout.previewSwitch);
    reader.readText(layout.previewSwitch);
    settings.useCabVideos = parseFlag(layout.previewSwitch);
}

// The text list's line height in the form's own font, and the placeholders parked off the
// right edge of the form.
void finishLayout(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    ui::Control& firstLabel = main.control("ll", 0);
    firstLabel.setText("Sgj");
    firstLabel.setAutoSize(false);
    firstLabel.setHeight(firstLabel.measureText().height);
    firstLabel.setVisible(false);
    for (const char* name : {"fh", "mh", "sh", "ch"}) {
        ui::Control& placeholder = main.control(name);
        placeholder.setLeft(main.width());
        placeholder.setTop(0);
    }
    place(main.control("lblStatus"), frontEnd.skinLayout.listArea);
}

void readScheme(FrontEnd& frontEnd) {
    SkinValueReader reader = openSkinFile(frontEnd, "scheme.cfg");
    SkinScheme& scheme = frontEnd.skinScheme;
    double colour = 0;
    reader.readText(scheme.listFont);
    reader.readNumber(scheme.listFontSize);
    for (ui::Colour* target : {&scheme.backColour, &scheme.textColour, &scheme.highlightColour}) {
        colour = *target;
        if (reader.readNumber(colour)) {
            *target = static_cast<ui::Colour>(static_cast<long long>(colour));
        }
    }
    reader.readInteger(scheme.menuAlpha);
    reader.readFlag(frontEnd.settings.pulseHighlight);
}

struct PlaceholderFile {
    const char* image;
    const char* file;
    LayoutRect SkinLayout::*box;
};

constexpr PlaceholderFile kPlaceholders[] = {
    {"sh", "screen32.jpg", &SkinLayout::screen},   {"tsh", "tscreen32.jpg", &SkinLayout::tscreen},
    {"mh", "marquee32.jpg", &SkinLayout::marquee}, {"fh", "flyer32.jpg", &SkinLayout::flyer},
    {"ch", "cabinet32.jpg", &SkinLayout::cabinet},
};

// Decoded and fitted once per skin, so a missing picture only copies them.
void loadPlaceholders(FrontEnd& frontEnd) {
    MainForm& main = frontEnd.main;
    PictureLoader& loader = frontEnd.pictureLoader;
    loader.setUsePlaceholder(false);
    for (const PlaceholderFile& placeholder : kPlaceholders) {
        const LayoutRect& box = frontEnd.skinLayout.*placeholder.box;
        ignoreFailure([&] {
            return loader.LoadPng(skinFile(frontEnd, placeholder.file),
                                  main.control(placeholder.image), box.height, box.width, 0,
                                  main.width());
        });
        main.control(placeholder.image).setVisible(false);
    }
}

void styleTexts(FrontEnd& frontEnd) {
    const SkinScheme& scheme = frontEnd.skinScheme;
    MainForm& main = frontEnd.main;
    ui::Control& path = main.control("lblPath");
    path.setForeColour(scheme.highlightColour);
    path.setFontName(scheme.listFont);
    for (int arrow = 0; arrow < kArrowCount; ++arrow) {
        ui::Control& label = main.control("lblNav", arrow);
        label.setForeColour(scheme.highlightColour);
        label.setFontSize(scheme.listFontSize);
        label.setFontName(scheme.listFont);
    }
}

void styleList(FrontEnd& frontEnd) {
    const SkinScheme& scheme = frontEnd.skinScheme;
    const SkinLayout& layout = frontEnd.skinLayout;
    MainForm& main = frontEnd.main;
    if (!isTextList(layout.listStyle)) {
        main.control("ll", 0).setVisible(false);
        return;
    }
    const int highlightSlot = frontEnd.listPage.highlightSlot;
    for (int slot = 0; slot < frontEnd.listPage.slotCount; ++slot) {
        ui::Control& label = main.control("ll", slot);
        label.setForeColour(scheme.textColour);
        label.setFont({scheme.listFont, scheme.listFontSize, slot == highlightSlot});
    }
    if (ui::Control* highlighted = main.findControl("ll", highlightSlot)) {
        highlighted->setAutoSize(layout.listColumns > 1);
        highlighted->setWordWrap(false);
        highlighted->bringToFront();
    }
}

void styleStatus(FrontEnd& frontEnd) {
    const SkinScheme& scheme = frontEnd.skinScheme;
    ui::Control& status = frontEnd.main.control("lblStatus");
    status.setFont(
        {scheme.listFont, frontEnd.main.control("Shape1").height() / kStatusFontDivisor, false});
    status.setForeColour(scheme.highlightColour);
    status.setBackColour(scheme.backColour);
}

} // namespace

void setRes(FrontEnd& frontEnd) {
    SkinValueReader reader = openSkinFile(frontEnd, "skin.ini");
    readBoxes(reader, frontEnd);
    readList(reader, frontEnd);
    readPathAndArrows(reader, frontEnd);
    readLogoTitleAndPreviews(reader, frontEnd);
    finishLayout(frontEnd);
}

void setScheme(FrontEnd& frontEnd) {
    readScheme(frontEnd);
    loadPlaceholders(frontEnd);
    if (frontEnd.bookKeeping.savedListFontSize > 0) {
        frontEnd.skinScheme.listFontSize =
            static_cast<double>(frontEnd.bookKeeping.savedListFontSize);
    }
    styleTexts(frontEnd);
    SetListSize(frontEnd);
    styleList(frontEnd);
    styleStatus(frontEnd);
}

ui::TextAlignment alignmentFor(double value) {
    switch (static_cast<int>(value)) {
    case 1:
        return ui::TextAlignment::Right;
    case 2:
        return ui::TextAlignment::Centre;
    default:
        return ui::TextAlignment::Left;
    }
}

void SetTheme(FrontEnd& frontEnd) {
    setScheme(frontEnd);
    media::MediaPlayer& mpFX = frontEnd.services.mpFX;
    if (frontEnd.bookKeeping.soundMuted) {
        mpFX.stop();
        return;
    }
    mpFX.setFileName(skinFile(frontEnd, "start.mp3"));
    mpFX.play();
}

} // namespace arv::frontend
