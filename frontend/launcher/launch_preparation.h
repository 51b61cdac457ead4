// The launch's preparation of the screen: the previews and the music silenced, the browser's
// timers held, "Loading" and the launch sound.
#pragma once

#include "platform/media/media_player.h"
#include "platform/ui/event_loop.h"

namespace arv::frontend {

class LaunchStatus;
class MainForm;
class Music;
struct BookKeeping;
struct BrowsingState;
struct KeyBindings;
struct PreviewHooks;

class LaunchPreparation final {
public:
    struct Collaborators {
        BookKeeping& bookKeeping;
        BrowsingState& browsing;
        KeyBindings& keys;
        LaunchStatus& launchStatus;
        ui::EventLoop& loop;
        MainForm& main;
        media::MediaPlayer& mpBg;
        media::MediaPlayer& mpFX;
        Music& music;
        PreviewHooks& previewHooks;
    };

    explicit LaunchPreparation(const Collaborators& with);

    void prepare();
    // The joystick button that ends a game, as the emulator's -butx mask.
    int exitButtonMask() const { return m_exitButtonMask; }

private:
    // Kept between launches when no button is bound to "Exit".
    int m_exitButtonMask = 0;
    BookKeeping& m_bookKeeping;
    BrowsingState& m_browsing;
    KeyBindings& m_keys;
    LaunchStatus& m_launchStatus;
    ui::EventLoop& m_loop;
    MainForm& m_main;
    media::MediaPlayer& m_mpBg;
    media::MediaPlayer& m_mpFX;
    Music& m_music;
    PreviewHooks& m_previewHooks;
};

} // namespace arv::frontend
