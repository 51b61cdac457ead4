// Form `frmSkin`: a skin chosen from the folders of the themes folder; a choice rebuilds the
// browser in the new skin.
#pragma once

#include <string>
#include <vector>

#include "frontend/menus/option_screen_form.h"
#include "platform/file_system.h"
#include "platform/media/media_player.h"

namespace arv::frontend {

class SaveFailures;

class DisplayTeardown;
class MenuFamily;
class SoundEffects;
struct BookKeeping;
struct BrowserHooks;
struct Settings;
struct SkinScheme;

// The skin list holds at most this many folders; the rest are not offered.
inline constexpr std::size_t kMaxSkins = 30;

class SkinForm final : public OptionScreen {
public:
    struct Collaborators {
        const std::string& appDir;
        BookKeeping& bookKeeping;
        DisplayTeardown& displayTeardown;
        FileSystem& fs;
        SaveFailures& saveFailures;
        MenuFamily& menuFamily;
        media::MediaPlayer& mpFX;
        Settings& settings;
        SkinScheme& skinScheme;
        SoundEffects& soundEffects;
    };

    SkinForm(const OptionScreen::Collaborators& screen, const Collaborators& with);

    // The skin folders offered, as GetDirs found them: those that fit the screen first.
    const std::vector<std::string>& skins() const { return m_skins; }

private:
    void layOut() override;
    void GetDirs();
    void up() override;
    void down() override;
    void select() override;
    void showCursor();

    std::vector<std::string> m_skins;
    // Starts one past the last skin, so the first down shows the first and the first up the
    // last.
    std::size_t m_cursor = 0;
    const std::string& m_appDir;
    BookKeeping& m_bookKeeping;
    DisplayTeardown& m_displayTeardown;
    FileSystem& m_fs;
    SaveFailures& m_saveFailures;
    MenuFamily& m_menuFamily;
    media::MediaPlayer& m_mpFX;
    Settings& m_settings;
    SkinScheme& m_skinScheme;
    SoundEffects& m_soundEffects;
};

// CurrentSkin for a shown name: kept when it starts with a backslash, otherwise enclosed in
// backslashes.
std::string skinFolderText(const std::string& shown);

} // namespace arv::frontend
