// Form `Info`: the information panel over the browser. Seven pages about the highlighted
// game: its catalogue fields, its mameinfo.dat and history.dat entries, and four pictures.
#pragma once

#include <functional>
#include <string>

#include "frontend/info/dat_index.h"
#include "platform/file_system.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "shared/game_record.h"
#include "shared/ui/load_png.h"

namespace arv::frontend {

class Artwork;
class Catalogue;
class FrontEnd;
class MainForm;
class MenuFamily;
class SoundEffects;
struct BrowserHooks;
struct BrowsingState;
struct KeyBindings;
struct PreviewHooks;
struct Settings;
struct SkinScheme;

inline constexpr int kInfoPageCount = 7;

class InfoForm final : public ui::Form {
public:
    struct Collaborators {
        const std::string& appDir;
        Artwork& artwork;
        BrowsingState& browsing;
        Catalogue& catalogue;
        ui::Desktop& desktop;
        FileSystem& fs;
        KeyBindings& keys;
        MainForm& main;
        MenuFamily& menuFamily;
        PictureLoader& pictureLoader;
        PreviewHooks& previewHooks;
        Settings& settings;
        SkinScheme& skinScheme;
        SoundEffects& soundEffects;
    };

    explicit InfoForm(const Collaborators& with);

    // Shows the panel, loaded anew, on `infoPage`.
    void open();
    // Gives the browser the focus back and unloads the panel.
    void close();

    // Lines that end the catalogue page: what the play history knows of the game, or "".
    std::function<std::string(const GameRecord& game)> playedText;

private:
    void wireZoomClicks();
    void loadForm();
    void activateForm();
    void keyDown(int keyCode);
    void scroll(double step);
    void turnPage(int step);
    void showPage();
    void produceCatalogue();
    void produceText(const char* fileName, const char* missingMessage, DatIndex& index);
    void produceShot(const char* folder);
    void layOutText();
    void applyTranslucency(int alpha);

    const std::string& m_appDir;
    Artwork& m_artwork;
    BrowsingState& m_browsing;
    Catalogue& m_catalogue;
    FileSystem& m_fs;
    KeyBindings& m_keys;
    MainForm& m_main;
    MenuFamily& m_menuFamily;
    PictureLoader& m_pictureLoader;
    PreviewHooks& m_previewHooks;
    Settings& m_settings;
    SkinScheme& m_skinScheme;
    SoundEffects& m_soundEffects;
    std::string m_infoSetName;
    DatIndex m_mameinfo;
    DatIndex m_history;
};

} // namespace arv::frontend
