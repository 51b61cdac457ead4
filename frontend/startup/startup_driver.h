// The start-up driver: the browser's one-shot timer that reads the settings, lays out the
// screen, loads the lists, restores the last position and hands the screen to the player.
#pragma once

#include <optional>
#include <string>

#include "frontend/presentation/form_resize.h"
#include "platform/file_system.h"
#include "platform/media/media_player.h"
#include "platform/ui/desktop.h"
#include "platform/ui/event_loop.h"

namespace arv::frontend {

class Artwork;
class BlankerForm;
class CatalogueView;
class Holidays;
class ListPage;
class MainForm;
class Skin;
struct BookKeeping;
struct BrowserHooks;
struct BrowsingState;
struct KeyBindings;
struct Settings;
struct SkinLayout;
struct SkinScheme;
struct StartupState;

class StartupDriver final {
public:
    struct Collaborators {
        const std::string& appDir;
        Artwork& artwork;
        BlankerForm& blanker;
        BookKeeping& bookKeeping;
        BrowserHooks& browserHooks;
        BrowsingState& browsing;
        CatalogueView& catalogueView;
        ui::Desktop& desktop;
        FileSystem& fs;
        Holidays& holidays;
        KeyBindings& keys;
        ListPage& listPage;
        ui::EventLoop& loop;
        MainForm& main;
        media::MediaPlayer& mpBg;
        media::MediaPlayer& mpFX;
        media::MediaPlayer& mpIntro;
        clsFormResize& resizer;
        Settings& settings;
        Skin& skin;
        SkinLayout& skinLayout;
        SkinScheme& skinScheme;
        StartupState& startup;
    };

    explicit StartupDriver(const Collaborators& with);

    void runStartupDriver();

private:
    // A master list but no cached list yet: the catalogue has never been built here.
    bool isFirstStart();
    // Neither a cached list nor a master list: no game list was ever made here.
    bool hasNoGameListYet();
    void handOverToPlayer();
    void tellWhatIsWrong();
    std::optional<std::string> appDirKeepsNothing();
    void waitForIntro();
    void paintBackground();
    void scaleThumbSpacing();
    // Two resizes, height then width; each rescales every control while rescaleOnResize holds.
    void turnScreen();
    void sizeWindow();
    void readSettings();

    const std::string& m_appDir;
    Artwork& m_artwork;
    BlankerForm& m_blanker;
    BookKeeping& m_bookKeeping;
    BrowserHooks& m_browserHooks;
    BrowsingState& m_browsing;
    CatalogueView& m_catalogueView;
    ui::Desktop& m_desktop;
    FileSystem& m_fs;
    Holidays& m_holidays;
    KeyBindings& m_keys;
    ListPage& m_listPage;
    ui::EventLoop& m_loop;
    MainForm& m_main;
    media::MediaPlayer& m_mpBg;
    media::MediaPlayer& m_mpFX;
    media::MediaPlayer& m_mpIntro;
    clsFormResize& m_resizer;
    Settings& m_settings;
    Skin& m_skin;
    SkinLayout& m_skinLayout;
    SkinScheme& m_skinScheme;
    StartupState& m_startup;
};

} // namespace arv::frontend
