// An option screen holding one whole number: a caption on the menu's third row with the value
// right after its words and a note on the fourth; up and down change the value, never below
// its lowest nor above its highest, and select chooses it.
#pragma once

#include <string>

#include "frontend/menus/option_screen_form.h"
#include "platform/file_system.h"
#include "platform/media/media_player.h"

namespace arv::frontend {

class SaveFailures;

class SoundEffects;
struct BookKeeping;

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
    // What every number screen uses: the value is kept in [BookKeeping] of arvello.ini.
    struct Collaborators {
        const std::string& appDir;
        BookKeeping& bookKeeping;
        FileSystem& fs;
        SaveFailures& saveFailures;
        media::MediaPlayer& mpFX;
        SoundEffects& soundEffects;
    };

    long long value() const { return m_value; }

protected:
    NumberScreen(const OptionScreen::Collaborators& screen, const Collaborators& with,
                 const NumberScreenDesign& design);

    BookKeeping& bookKeeping() const { return m_bookKeeping; }
    // Writes [BookKeeping]; a failed write is ignored, as every save of it is.
    void saveBookKeeping();

    // The value the screen opens with.
    virtual long long currentValue() const = 0;
    // Takes the value the player chose; the choice's sound has played.
    virtual void choose(long long value) = 0;
    // The largest value the up key reaches; none unless a screen has one.
    virtual long long highest() const;

private:
    void layOut() override;
    void up() override;
    void down() override;
    void select() override;
    void showValue();
    void layOutCaptionAndNote();
    void layOutValue();

    const std::string& m_appDir;
    BookKeeping& m_bookKeeping;
    FileSystem& m_fs;
    SaveFailures& m_saveFailures;
    media::MediaPlayer& m_mpFX;
    SoundEffects& m_soundEffects;
    MenuFamily& m_menuFamily;
    const SkinScheme& m_skinScheme;
    NumberScreenDesign m_design;
    long long m_value;
};

} // namespace arv::frontend
