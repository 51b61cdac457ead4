// Form `frmSkin`: a skin chosen from the folders of the themes folder; a choice rebuilds the
// browser in the new skin.
#include "frontend/menus/skin_form.h"

#include <algorithm>

#include "common/paths.h"
#include "frontend/media/sound_effects.h"
#include "frontend/menus/display_teardown.h"
#include "frontend/presentation/menu_family.h"
#include "frontend/presentation/skin_choice.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/save_failures.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

namespace {

constexpr int kCaptionRow = 3;
constexpr int kValueRow = 4;

} // namespace

SkinForm::SkinForm(const OptionScreen::Collaborators& screen, const Collaborators& with)
    : OptionScreen(screen, "frmSkin", "lblcurskin", FlashOnReturn::RestartsIfPulsed,
                   Backdrop::None),
      m_appDir(with.appDir), m_bookKeeping(with.bookKeeping),
      m_displayTeardown(with.displayTeardown), m_fs(with.fs), m_saveFailures(with.saveFailures),
      m_menuFamily(with.menuFamily), m_mpFX(with.mpFX), m_settings(with.settings),
      m_skinScheme(with.skinScheme), m_soundEffects(with.soundEffects) {
    ui::Control& caption = addControl("lblSkin", ui::ControlKind::Label);
    caption.setText("Select Skin");
    caption.setAlignment(ui::TextAlignment::Centre);
    ui::Control& value = addControl("lblcurskin", ui::ControlKind::Label);
    value.setAlignment(ui::TextAlignment::Centre);
    changeOnMouse(value, ValueMouse::RightDownOthersUp);
}

void SkinForm::layOut() {
    GetDirs();
    ui::Control& caption = control("lblSkin");
    placeOnRow(*this, caption, kCaptionRow);
    m_menuFamily.styleMenuText(*this, caption);
    ui::Control& value = control("lblcurskin");
    placeOnRow(*this, value, kValueRow);
    m_menuFamily.styleMenuText(*this, value);
    value.setForeColour(m_skinScheme.highlightColour);
    value.setText(m_bookKeeping.CurrentSkin);
}

// Folder listings have no order of their own on every system, so the skins come sorted by
// name without regard to case; those whose elements all lie on the screen come first.
void SkinForm::GetDirs() {
    m_skins = m_fs.listDirectories(joinPath(m_appDir, "themes"));
    const DesignCanvas canvas = designCanvasFor(m_settings.rotate);
    std::stable_partition(m_skins.begin(), m_skins.end(), [&](const std::string& folder) {
        return skinFits(m_fs, m_settings.ThemesDir, skinFolderName(folder), canvas);
    });
    if (m_skins.size() > kMaxSkins) {
        m_skins.resize(kMaxSkins);
    }
    m_cursor = m_skins.size();
}

void SkinForm::down() {
    if (!m_skins.empty()) {
        m_cursor = m_cursor + 1 >= m_skins.size() ? 0 : m_cursor + 1;
        showCursor();
    }
    m_soundEffects.PlayPop();
}

void SkinForm::up() {
    if (!m_skins.empty()) {
        m_cursor = m_cursor == 0 || m_cursor > m_skins.size() ? m_skins.size() - 1 : m_cursor - 1;
        showCursor();
    }
    m_soundEffects.PlayPop();
}

void SkinForm::showCursor() {
    control("lblcurskin").setText(m_skins[m_cursor]);
}

// Selected without moving, the shown text is the stored one and the browser is still
// rebuilt.
void SkinForm::select() {
    m_soundEffects.PlayCom();
    m_bookKeeping.CurrentSkin = skinFolderText(control("lblcurskin").text());
    closeWithMenu();
    SaveCfg(m_fs, m_appDir, m_bookKeeping, m_mpFX, m_saveFailures);
    m_displayTeardown.KillDisplay();
}

std::string skinFolderText(const std::string& shown) {
    if (!shown.empty() && shown.front() == '\\') {
        return shown;
    }
    return "\\" + shown + "\\";
}

} // namespace arv::frontend
