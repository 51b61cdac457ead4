// Form `Keys`: the redefine-keys screen. It asks for the twelve keys one after the other and
// stores each one at once, in memory and in the settings file, so a key works as soon as it
// is pressed.
#pragma once

#include <string>

#include "platform/file_system.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace arv::frontend {

class FrontEnd;
class MainForm;
struct KeyBindings;
struct SkinScheme;

class KeysForm final : public ui::Form {
public:
    struct Collaborators {
        const std::string& appDir;
        ui::Desktop& desktop;
        FileSystem& fs;
        KeyBindings& keys;
        MainForm& main;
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

    const std::string& m_appDir;
    FileSystem& m_fs;
    KeyBindings& m_keys;
    MainForm& m_main;
    SkinScheme& m_skinScheme;
    int m_step = 0;
    int m_pulseStep = 0;
};

} // namespace arv::frontend
