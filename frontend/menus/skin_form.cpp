// Form `frmSkin`: a skin chosen from the folders of the themes folder; a choice rebuilds the
// browser in the new skin.
#include "frontend/menus/skin_form.h"

#include "common/paths.h"
#include "frontend/browser/browser_hooks.h"
#include "frontend/menus/kill_display.h"
#include "frontend/menus/menu_family.h"
#include "frontend/startup/front_end.h"

namespace arv::frontend {

namespace {

constexpr int kCaptionRow = 3;
constexpr int kValueRow = 4;

} // namespace

SkinForm::SkinForm(FrontEnd& frontEnd)
    : OptionScreen(frontEnd, "frmSkin", "lblcurskin", FlashOnReturn::RestartsIfPulsed,
                   Backdrop::None) {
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
    styleMenuText(frontEnd(), *this, caption);
    ui::Control& value = control("lblcurskin");
    placeOnRow(*this, value, kValueRow);
    styleMenuText(frontEnd(), *this, value);
    value.setForeColour(frontEnd().skinScheme.highlightColour);
    value.setText(frontEnd().bookKeeping.CurrentSkin);
}

// Folder listings have no order of their own on every system, so the skins come sorted by
// name without regard to case.
void SkinForm::GetDirs() {
    FrontEnd& frontEnd = this->frontEnd();
    m_skins = frontEnd.services.fs.listDirectories(joinPath(frontEnd.AppDir, "themes"));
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
    callHook(frontEnd().browserHooks.PlayPop);
}

void SkinForm::up() {
    if (!m_skins.empty()) {
        m_cursor = m_cursor == 0 || m_cursor > m_skins.size() ? m_skins.size() - 1 : m_cursor - 1;
        showCursor();
    }
    callHook(frontEnd().browserHooks.PlayPop);
}

void SkinForm::showCursor() {
    control("lblcurskin").setText(m_skins[m_cursor]);
}

// Selected without moving, the shown text is the stored one and the browser is still
// rebuilt.
void SkinForm::select() {
    FrontEnd& frontEnd = this->frontEnd();
    callHook(frontEnd.browserHooks.PlayCom);
    frontEnd.bookKeeping.CurrentSkin = skinFolderText(control("lblcurskin").text());
    closeWithMenu();
    SaveCfg(frontEnd.services.fs, frontEnd.AppDir, frontEnd.bookKeeping, frontEnd.services.mpFX);
    KillDisplay(frontEnd);
}

std::string skinFolderText(const std::string& shown) {
    if (!shown.empty() && shown.front() == '\\') {
        return shown;
    }
    return "\\" + shown + "\\";
}

} // namespace arv::frontend
