// The launch's preparation of the screen.
#include "frontend/launcher/launch_preparation.h"

#include "frontend/launcher/launch_command.h"
#include "frontend/launcher/launch_status.h"
#include "frontend/media/music.h"
#include "frontend/media/sound_effects.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/state/browsing_state.h"
#include "frontend/state/key_bindings.h"
#include "frontend/state/settings.h"

namespace arv::frontend {

LaunchPreparation::LaunchPreparation(const Collaborators& with)
    : m_bookKeeping(with.bookKeeping), m_browsing(with.browsing), m_keys(with.keys),
      m_launchStatus(with.launchStatus), m_loop(with.loop), m_main(with.main), m_mpBg(with.mpBg),
      m_mpFX(with.mpFX), m_music(with.music), m_previewHooks(with.previewHooks) {}

void LaunchPreparation::prepare() {
    callHook(m_previewHooks.SwitchToSnap);
    callHook(m_previewHooks.hideCabinet);
    // The background music is silenced by giving its player an empty file name.
    m_mpBg.setFileName("");
    // The first of buttons 0..11 bound to "Exit" sets the mask, so button 3 gives 8. With none
    // bound, the mask from the last launch stays, and it starts at 0.
    m_exitButtonMask = checkExitbut(m_keys.joystickActions, m_exitButtonMask);
    m_browsing.launchBusy = true;
    MainForm& main = m_main;
    main.timScr().setEnabled(false);
    main.timhigh().setEnabled(false);
    main.timhigh2().setEnabled(true);
    // Turning off timLaunchError stops a failure still shown from an earlier launch from being
    // ended during this one. "Loading" writes over it.
    main.timLaunchError().setEnabled(false);
    m_launchStatus.show("Loading");
    // When sound is not muted, prepare returns only after playAndWait does.
    if (!m_bookKeeping.soundMuted) {
        playAndWait(m_loop, m_mpFX, m_music.skinSoundFile("com.mp3"));
    }
}

} // namespace arv::frontend
