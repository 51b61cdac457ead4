// Form `frmGL`: the warning before the master list is generated again. Select runs the list
// generator in its own folder, waits for it and rescans the catalogue.
#pragma once

#include <optional>
#include <string>

#include "frontend/menus/option_screen_form.h"
#include "platform/file_system.h"
#include "platform/ui/display.h"
#include "platform/ui/event_loop.h"
#include "shared/shell_and_wait.h"

namespace arv::frontend {

class CatalogueView;
class MainForm;
class MenuFamily;

// Shown in the status label when the list generator cannot be run.
inline constexpr const char* kGeneratorFailedStatus =
    "List Generator Could Not Be Started... Check the list generator Folder";
// Shown after the rescan when the list generator kept the old master list.
inline constexpr const char* kOldListKeptStatus = "List Generator Failed... The Old List Was Kept";
// Shown after the rescan when the list generator made the list without MAME.
inline constexpr const char* kListWithoutMameStatus = "List Made Without MAME";

class GenerateForm final : public OptionScreen {
public:
    struct Collaborators {
        const std::string& appDir;
        CatalogueView& catalogueView;
        ui::Display& display;
        FileSystem& fs;
        ui::EventLoop& loop;
        MainForm& main;
        MenuFamily& menuFamily;
        ProcessRunner& processRunner;
    };

    GenerateForm(const OptionScreen::Collaborators& screen, const Collaborators& with);

    // Runs the list generator in its own folder, waits for it and rescans the catalogue.
    void generateAndRescan();
    // On a first start without a game list, does the same when MAME, as cfgs/MAME.cfg names
    // it, is there to list its games: the player then sees them without visiting the menu.
    void makeFirstList();

private:
    bool mameInstalled();
    // The generator's exit status, or nullopt when it could not be started.
    std::optional<int> runGenerator();
    void showFailure();
    // What the generator's exit status means for the list, told after the rescan.
    void showOutcome(int exitStatus);
    void layOut() override;
    void select() override;
    const std::string& m_appDir;
    CatalogueView& m_catalogueView;
    ui::Display& m_display;
    FileSystem& m_fs;
    ui::EventLoop& m_loop;
    MainForm& m_main;
    MenuFamily& m_menuFamily;
    ProcessRunner& m_processRunner;
};

} // namespace arv::frontend
