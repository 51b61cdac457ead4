// An option screen holding one whole number: a caption on the menu's third row with the value
// right after its words and a note on the fourth; up and down change the value, never below
// its lowest, and select chooses it.
#pragma once

#include "frontend/menus/option_screen.h"

namespace arv::frontend {

class SoundEffects;

// The names and texts of one number screen's controls.
struct NumberScreenDesign {
    const char* form;
    const char* caption;
    const char* captionText;
    const char* noteText;
    const char* valueLabel;
    long long lowest;
    FlashOnReturn flashOnReturn;
    ValueMouse valueMouse;
};

class NumberScreen : public OptionScreen {
public:
    long long value() const { return m_value; }

protected:
    NumberScreen(const OptionScreen::Collaborators& screen, SoundEffects& soundEffects,
                 const NumberScreenDesign& design);

    // The value the screen opens with.
    virtual long long currentValue() const = 0;
    // Takes the value the player chose; the choice's sound has played.
    virtual void choose(long long value) = 0;

private:
    void layOut() override;
    void up() override;
    void down() override;
    void select() override;
    void showValue();
    void layOutCaptionAndNote();
    void layOutValue();

    SoundEffects& m_soundEffects;
    MenuFamily& m_menuFamily;
    const SkinScheme& m_skinScheme;
    NumberScreenDesign m_design;
    long long m_value;
};

} // namespace arv::frontend
