// Form `frmFont`: the list's font size. 0 stands for the skin's own size; a choice rebuilds
// the browser in the new size.
#pragma once

#include <string>

#include "frontend/menus/number_screen.h"
#include "platform/file_system.h"
#include "platform/media/media_player.h"

namespace arv::frontend {

class DisplayTeardown;
struct BookKeeping;

class FontForm final : public NumberScreen {
public:
    struct Collaborators {
        const std::string& appDir;
        BookKeeping& bookKeeping;
        DisplayTeardown& displayTeardown;
        FileSystem& fs;
        media::MediaPlayer& mpFX;
        SkinScheme& skinScheme;
        SoundEffects& soundEffects;
    };

    FontForm(const OptionScreen::Collaborators& screen, const Collaborators& with);

private:
    long long currentValue() const override;
    void choose(long long value) override;

    const std::string& m_appDir;
    BookKeeping& m_bookKeeping;
    DisplayTeardown& m_displayTeardown;
    FileSystem& m_fs;
    media::MediaPlayer& m_mpFX;
    SkinScheme& m_skinScheme;
};

} // namespace arv::frontend
