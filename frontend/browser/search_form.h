// Form `frmSearch`: the search overlay. Up and down turn the character under the cursor
// through a fixed wheel, left and right move the cursor (right past the end copies the last
// character), select jumps to the next title containing the text, exit closes it.
#pragma once

#include <string>

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace arv::frontend {

class FrontEnd;
class MainForm;
class Navigation;
struct BrowserHooks;
struct KeyBindings;
struct PreviewHooks;
struct SkinScheme;

class SearchForm final : public ui::Form {
public:
    struct Collaborators {
        ui::Desktop& desktop;
        KeyBindings& keys;
        MainForm& main;
        Navigation& navigation;
        PreviewHooks& previewHooks;
        SkinScheme& skinScheme;
    };

    explicit SearchForm(const Collaborators& with);

    // Shows the overlay with the keyboard focus: made anew after the exit key closed it,
    // with its characters and cursor when a match above had only hidden it.
    void open();

private:
    void create();
    void SizeForm();
    void SetHighlight(int index);
    int GetLetter() const;
    void FindNext(const std::string& text);
    void keyDown(int keyCode);
    void cursorRight();
    void turnWheel(int steps);
    std::string searchText() const;
    void close();
    int characterCount() const;

    KeyBindings& m_keys;
    MainForm& m_main;
    Navigation& m_navigation;
    PreviewHooks& m_previewHooks;
    SkinScheme& m_skinScheme;
    int m_depth = 0;
};

} // namespace arv::frontend
