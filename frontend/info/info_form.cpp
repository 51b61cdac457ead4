// The information panel: its layout, pages, keys and the readers behind the text pages.
#include "frontend/info/info_form.h"

#include <array>

#include "common/paths.h"
#include "frontend/browser/browser_hooks.h"
#include "frontend/menus/menu_family.h"
#include "frontend/presentation/artwork.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

constexpr ui::Milliseconds kKeyGuard = 300;
constexpr ui::Twips kScrollStep = 1000;
constexpr int kBorderWidth = 4;
constexpr int kOpaque = 255;
constexpr long long kTranslucentMenuStyle = 3;

// The artwork folders of the picture pages 3 to 6.
constexpr std::array<const char*, 4> kShotFolders = {"marquees", "flyers", "cabinets", "snap"};

constexpr const char* kNoEntry = "No entry available :(";

bool isPicturePage(int page) {
    return page >= 3;
}

} // namespace

InfoForm::InfoForm(FrontEnd& frontEnd)
    : ui::Form(frontEnd.services.desktop, "Info"), m_frontEnd(frontEnd) {
    addControl("xpreview", ui::ControlKind::Shape).setVisible(false);
    addControl("preview", ui::ControlKind::Image).setVisible(false);
    ui::Control& border = addControl("Shape1", ui::ControlKind::Shape);
    border.setBorderWidth(kBorderWidth);
    addControl("infoc", ui::ControlKind::Label).setOpaque(true);
    addTimer("timinit", kKeyGuard, false).onTick = [this] { timer("timinit").setEnabled(false); };
    addTimer("Timer1", 0, false).onTick = [this] { showPage(); };
    onLoad = [this] { loadForm(); };
    onActivate = [this] { activateForm(); };
    onKeyDown = [this](int keyCode, int) { keyDown(keyCode); };
    control("infoc").onClick = [this] { close(); };
    control("preview").onClick = [this] { close(); };
}

void InfoForm::open() {
    show();
}

void InfoForm::close() {
    m_frontEnd.main.setFocus();
    unload();
}

void InfoForm::loadForm() {
    callHook(m_frontEnd.browserHooks.KillExtras);
    const int row = m_frontEnd.main.control("List1").listIndex();
    const DirectoryList& list = m_frontEnd.catalogue.list(m_frontEnd.currentDirectory);
    m_infoSetName = row >= 0 && static_cast<std::size_t>(row) < list.size()
                        ? std::string(list.field(static_cast<std::size_t>(row), 4))
                        : std::string();
    const double width = m_frontEnd.main.width();
    const double height = m_frontEnd.main.height();
    move(0, 0, width, height);
    control("xpreview").move(0.05 * width, 0.05 * width, 0.9 * width, 0.9 * height);
    ui::Control& preview = control("preview");
    preview.setWidth(0.9 * width);
    preview.setHeight(0.9 * height);
    const SkinScheme& scheme = m_frontEnd.skinScheme;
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
    applyMenuBackdrop(m_frontEnd, *this);
    timer("timinit").setEnabled(true);
    timer("Timer1").setEnabled(true);
}

void InfoForm::activateForm() {
    applyTranslucency(static_cast<int>(m_frontEnd.skinScheme.menuAlpha));
    timer("Timer1").setInterval(m_frontEnd.main.timer("timdown").interval());
}

void InfoForm::applyTranslucency(int alpha) {
    if (m_frontEnd.settings.menuStyle == kTranslucentMenuStyle) {
        setOpacity(alpha);
    }
}

void InfoForm::keyDown(int keyCode) {
    if (timer("timinit").enabled()) {
        return;
    }
    const KeyBindings& keys = m_frontEnd.keys;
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
    const bool canMove = step > 0 ? text.top() < height() : text.top() > -text.height();
    if (canMove) {
        text.setTop(text.top() + step);
    }
    callHook(m_frontEnd.browserHooks.PlayPop);
}

void InfoForm::turnPage(int step) {
    m_frontEnd.infoPage = (m_frontEnd.infoPage + step + kInfoPageCount) % kInfoPageCount;
    showPage();
}

void InfoForm::showPage() {
    callHook(m_frontEnd.browserHooks.PlayCom);
    timer("Timer1").setEnabled(false);
    const int page = m_frontEnd.infoPage;
    if (page == 0) {
        produceCatalogue();
    } else if (page == 1) {
        produceText("mameinfo.dat", "You need to install a mameinfo.dat!", m_mameinfo);
    } else if (page == 2) {
        produceText("history.dat", "You need to install a history.dat!", m_history);
    } else {
        produceShot(kShotFolders[static_cast<std::size_t>(page - 3)]);
    }
    if (isPicturePage(page)) {
        control("infoc").setVisible(false);
        applyTranslucency(kOpaque);
    } else {
        control("infoc").setVisible(true);
        control("preview").setVisible(false);
        applyTranslucency(static_cast<int>(m_frontEnd.skinScheme.menuAlpha));
    }
    layOutText();
}

void InfoForm::produceCatalogue() {
    const int row = m_frontEnd.main.control("List1").listIndex();
    const DirectoryList& list = m_frontEnd.catalogue.list(m_frontEnd.currentDirectory);
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) {
        return;
    }
    const GameRecord game = list.record(static_cast<std::size_t>(row));
    control("infoc").setText("\r\n" + game.description + "\r\nMade by:  " + game.manufacturer +
                             " in " + game.year + "\r\n\r\nRom Name:  " + game.romName +
                             "\r\nParent Rom Name:  " + game.cloneOf + "\r\nEmulated by  " +
                             game.emulator + " since version " + game.verAdded +
                             "\r\nGame Style:  " + game.category);
}

void InfoForm::produceText(const char* fileName, const char* missingMessage, DatIndex& index) {
    ui::Control& text = control("infoc");
    text.setAutoSize(true);
    text.setWordWrap(false);
    text.setText("");
    FileSystem& fs = m_frontEnd.services.fs;
    const std::string path =
        joinPath(joinPath(m_frontEnd.AppDir, "mamedats"), std::string_view(fileName));
    if (!fs.fileExists(path)) {
        text.setText(std::string("\r\n\r\n") + missingMessage);
        return;
    }
    const auto entry = index.entryText(fs, path, m_infoSetName);
    text.setText(entry ? *entry : std::string("\r\n\r\n") + kNoEntry);
}

void InfoForm::produceShot(const char* folder) {
    ui::Control& preview = control("preview");
    preview.setVisible(true);
    const auto path = highlightedArtworkPath(m_frontEnd, folder);
    if (!path) {
        preview.setVisible(false);
        return;
    }
    PictureLoader& loader = m_frontEnd.pictureLoader;
    loader.setUsePlaceholder(false);
    const ui::Control& frame = control("xpreview");
    loader.LoadPng(*path, preview, frame.height(), frame.width(), frame.top(), frame.left());
    if (!loader.pictureFound()) {
        preview.setVisible(false);
    }
}

void InfoForm::layOutText() {
    ui::Control& text = control("infoc");
    const double left = 0.05 * width();
    text.setAutoSize(false);
    text.setTop(0);
    text.setLeft(left);
    text.setWidth(width() - 2 * left);
    text.setWordWrap(true);
}

} // namespace arv::frontend
