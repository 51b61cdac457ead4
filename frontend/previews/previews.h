// The video and 3D previews of a game the highlight has rested on: started by the tick of
// `timCheckForVid`, with the hand-shake spoken to the 3D viewer, and stopped, paused and torn
// down by the rest of the browser through the preview hooks.
#pragma once

#include <string>

#include "frontend/previews/preview_subject.h"
#include "frontend/previews/show_command.h"
#include "platform/file_system.h"
#include "platform/media/cabinet_viewer.h"
#include "platform/media/video_viewer.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/window_effects.h"

namespace arv::frontend {

class HighlightHold;
class MainForm;
struct PreviewHandOver;
struct PreviewHooks;
struct Settings;
struct SkinLayout;

class Previews final {
public:
    struct Collaborators {
        const PreviewSubject& subject;
        FileSystem& fs;
        HighlightHold& highlightHold;
        ui::EventLoop& loop;
        MainForm& main;
        PreviewHandOver& previewHandOver;
        Settings& settings;
        SkinLayout& skinLayout;
        media::VideoViewer& screenvideo2;
        media::CabinetViewer& Sw1;
        ui::WindowEffects* windowEffects;
    };

    explicit Previews(const Collaborators& with);
    Previews(const Previews&) = delete;
    Previews& operator=(const Previews&) = delete;

    // Fills in the hooks the browser, launcher and menus stop the previews through.
    void provide(PreviewHooks& hooks);

    // The tick of `timCheckForVid`.
    void CheckForVid();
    void KillExtras();
    void SwitchToSnap();
    void SwitchToVid();
    // An artwork refresh: both viewers stopped and hidden before the boxes change.
    void stopForRefresh();
    // The viewers' part of tearing the browser display down.
    void killDisplay();

    bool previewBusy() const { return m_previewBusy; }

private:
    void giveMovie();
    void textFromViewer(const std::string& text);
    void startFor(const PreviewRow& row);
    void prepareVideo();
    void prepareCabinet(const PreviewRow& row);
    ShowCommand buildShowCommand(const std::string& model);
    void captureBackdrop(int left, int top, int width, int height);
    void takeFocusForPreview(bool previewFound);
    // False when the start was abandoned because the highlight moved or the viewer stopped.
    bool handShake(const PreviewRow& row);
    bool waitForViewer(const bool& flag, const PreviewRow& row);
    void abandon();
    void playVideo(const char* cabinetSwitch);
    void rotate();
    void frameSkipTick();
    void keepFocusTick();
    // The browser takes the keyboard focus unless an overlay holds it.
    void focusBrowser();

    const PreviewSubject& m_subject;
    FileSystem& m_fs;
    HighlightHold& m_highlightHold;
    ui::EventLoop& m_loop;
    MainForm& m_main;
    PreviewHandOver& m_previewHandOver;
    Settings& m_settings;
    SkinLayout& m_skinLayout;
    media::VideoViewer& m_screenvideo2;
    media::CabinetViewer& m_Sw1;
    ui::WindowEffects* m_windowEffects;

    bool m_previewBusy = false;
    bool m_modelFound = false;
    bool m_viewerReady = false;
    bool m_viewerFinished = false;
    std::string m_viewerCommand;
    bool m_videoPaused = false;
    std::string m_pausedVideoSource;
    // The video found for the game being started, "" for none.
    std::string m_videoFile;
};

} // namespace arv::frontend
