// The start-up's layout: the screen turned, the skin applied, the browser sized and scaled
// for it, then its first page drawn.
#pragma once

#include "frontend/presentation/form_resize.h"
#include "platform/file_system.h"
#include "platform/ui/desktop.h"

namespace arv::frontend {

class ListPage;
class MainForm;
class Selection;
class Skin;
struct BookKeeping;
struct Settings;
struct SkinLayout;
struct SkinScheme;
struct StartupState;

class StartupLayout final {
public:
    struct Collaborators {
        BookKeeping& bookKeeping;
        ui::Desktop& desktop;
        FileSystem& fs;
        ListPage& listPage;
        MainForm& main;
        clsFormResize& resizer;
        const Selection& selection;
        Settings& settings;
        Skin& skin;
        SkinLayout& skinLayout;
        SkinScheme& skinScheme;
        StartupState& startup;
    };

    explicit StartupLayout(const Collaborators& with);

    // Turns the screen, applies the skin and lays the browser out on the settings just read.
    void layOut();
    // Shows the list page at the restored position, with its artwork.
    void drawFirstPage();

private:
    void paintBackground();
    void scaleThumbSpacing();
    // Two resizes, height then width; each rescales every control while rescaleOnResize holds.
    void turnScreen();
    void sizeWindow();

    BookKeeping& m_bookKeeping;
    ui::Desktop& m_desktop;
    FileSystem& m_fs;
    ListPage& m_listPage;
    MainForm& m_main;
    clsFormResize& m_resizer;
    const Selection& m_selection;
    Settings& m_settings;
    Skin& m_skin;
    SkinLayout& m_skinLayout;
    SkinScheme& m_skinScheme;
    StartupState& m_startup;
};

} // namespace arv::frontend
