// Form `Info`: the information panel over the browser. Seven pages about the highlighted
// game: its catalogue fields, its mameinfo.dat and history.dat entries, and four pictures.
#pragma once

#include <functional>
#include <string>

#include "frontend/info/info_hooks.h"
#include "frontend/info/info_pages.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "shared/game_record.h"
#include "shared/ui/load_png.h"

namespace arv::frontend {

class Artwork;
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
        Artwork& artwork;
        BrowsingState& browsing;
        ui::Desktop& desktop;
        InfoHooks& hooks;
        InfoPages& pages;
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

private:
    void wireZoomClicks();
    void loadForm();
    void activateForm();
    void keyDown(int keyCode);
    void scroll(double step);
    void turnPage(int step);
    void showPage();
    void produceCatalogue();
    void produceText(const std::string& entry);
    void produceShot(const char* folder);
    void layOutText();
    void applyTranslucency(int alpha);

    Artwork& m_artwork;
    BrowsingState& m_browsing;
    InfoHooks& m_hooks;
    InfoPages& m_pages;
    KeyBindings& m_keys;
    MainForm& m_main;
    MenuFamily& m_menuFamily;
    PictureLoader& m_pictureLoader;
    PreviewHooks& m_previewHooks;
    Settings& m_settings;
    SkinScheme& m_skinScheme;
    SoundEffects& m_soundEffects;
    std::string m_infoSetName;
};

} // namespace arv::frontend
