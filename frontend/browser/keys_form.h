// Form `Keys`: the redefine-keys screen. It asks for the keys one after the other (twelve, and
// the favourite key while the history directories are on) and stores each one at once, in
// memory and in the settings file, so a key works as soon as it is pressed.
#pragma once

#include <string>

#include "platform/file_system.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace arv::frontend {

class SaveFailures;

class FrontEnd;
class MainForm;
struct KeyBindings;
struct Settings;
struct SkinScheme;

class KeysForm final : public ui::Form {
public:
    struct Collaborators {
        const std::string& appDir;
        ui::Desktop& desktop;
        FileSystem& fs;
        SaveFailures& saveFailures;
        KeyBindings& keys;
        MainForm& main;
        const Settings& settings;
        SkinScheme& skinScheme;
    };

    explicit KeysForm(const Collaborators& with);

    // Shows the screen at the first prompt with the keyboard focus.
    void open();

private:
    void loadForm();
    void resized();
    void keyDown(int keyCode);
    void showPrompt();
    void centreLabel();
    void finish();
    int stepCount() const;

    const std::string& m_appDir;
    FileSystem& m_fs;
    SaveFailures& m_saveFailures;
    KeyBindings& m_keys;
    MainForm& m_main;
    const Settings& m_settings;
    SkinScheme& m_skinScheme;
    int m_step = 0;
    int m_pulseStep = 0;
};

} // namespace arv::frontend
