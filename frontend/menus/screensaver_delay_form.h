// Form `frmSS`: the seconds of idle time before the screensaver starts; -1 is never.
#pragma once

#include <string>

#include "frontend/menus/number_screen.h"
#include "platform/file_system.h"
#include "platform/media/media_player.h"

namespace arv::frontend {

struct BookKeeping;

class ScreensaverDelayForm final : public NumberScreen {
public:
    struct Collaborators {
        const std::string& appDir;
        BookKeeping& bookKeeping;
        FileSystem& fs;
        Menus& menus;
        media::MediaPlayer& mpFX;
        SoundEffects& soundEffects;
    };

    ScreensaverDelayForm(const OptionScreen::Collaborators& screen, const Collaborators& with);

private:
    long long currentValue() const override;
    void choose(long long value) override;

    const std::string& m_appDir;
    BookKeeping& m_bookKeeping;
    FileSystem& m_fs;
    Menus& m_menus;
    media::MediaPlayer& m_mpFX;
};

} // namespace arv::frontend
