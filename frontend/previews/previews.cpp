/*
 * Shows the two previews of the highlighted game: a video in screenvideo2 over the screen picture,
 * and a 3D cabinet drawn by the viewer Sw1. Each tick of the check timer runs startFor. It finds
 * the files, places both controls and builds the viewer's show command. Then, in handShake, it
 * waits through the event loop for the viewer's "ready" and "finished" texts before sending the
 * command, starting the video and setting the rotation. startFor sets m_videoFile, m_modelFound
 * and m_viewerCommand for handShake and rotate to read. provide hands the stop and switch
 * functions to other code through PreviewHooks.
 */
#include "frontend/previews/previews.h"

#include <cmath>

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "frontend/presentation/artwork.h"
#include "frontend/presentation/highlight_hold.h"
#include "frontend/presentation/main_form.h"
#include "frontend/presentation/preview_hooks.h"
#include "frontend/presentation/skin_layout.h"
#include "frontend/state/settings.h"

namespace arv::frontend {
namespace {

// The focus keeper's first tick comes a little after the viewer took the screen; its tick
// then keeps the fast rate.
constexpr ui::Milliseconds kKeepFocusFirstTick = 30;
// The interval KillExtras leaves on the focus keeper.
constexpr ui::Milliseconds kKeepFocusInterval = 1;

constexpr const char* kMovieFile = "modelviewer.dcr";
constexpr const char* kBackdropFile = "cabbg.bmp";

// Must match the folder PreviewSubject::videoOf searches, since playVideo joins this folder with
// the name found there.
std::string videoFolder(const PreviewHandOver& handOver) {
    return handOver.snapArtRoot + withTrailingSeparator("vids");
}

// A screen resolution of 0 in the settings gives no size rather than a division by zero.
int pixels(ui::Twips twips, double twipsPerPixel) {
    // A zero twips-per-pixel gives an infinite or NaN quotient, turned into 0. For example, 3000
    // twips at 15 twips per pixel give 200.
    const double value = twips / twipsPerPixel;
    return std::isfinite(value) ? static_cast<int>(std::lround(value)) : 0;
}

} // namespace

// The handlers capture this, so the object must stay alive while the form, its timers and the
// viewer can fire them.
Previews::Previews(const Collaborators& with)
    : m_subject(with.subject), m_fs(with.fs), m_highlightHold(with.highlightHold),
      m_loop(with.loop), m_main(with.main), m_previewHandOver(with.previewHandOver),
      m_settings(with.settings), m_skinLayout(with.skinLayout), m_screenvideo2(with.screenvideo2),
      m_Sw1(with.Sw1), m_windowEffects(with.windowEffects) {
    m_main.loadViewers = [this] { giveMovie(); };
    m_main.timCheckForVid().onTick = [this] { CheckForVid(); };
    m_main.timFrameskip().onTick = [this] { frameSkipTick(); };
    m_Sw1.onText = [this](const std::string& text) { textFromViewer(text); };
}

void Previews::provide(PreviewHooks& hooks) {
    hooks.KillExtras = [this] { KillExtras(); };
    hooks.SwitchToSnap = [this] { SwitchToSnap(); };
    hooks.SwitchToVid = [this] { SwitchToVid(); };
    hooks.stopForRefresh = [this] { stopForRefresh(); };
    hooks.hideCabinet = [this] {
        m_Sw1.setVisible(false);
        m_Sw1.stop();
    };
    hooks.killDisplay = [this] { killDisplay(); };
}

void Previews::giveMovie() {
    m_Sw1.setMovie(m_subject.mediaFolder() + kMovieFile);
    m_Sw1.setOption26("True");
}

void Previews::textFromViewer(const std::string& text) {
    if (text == "ready") {
        m_viewerReady = true;
    } else if (text == "finished") {
        m_viewerFinished = true;
    }
}

void Previews::CheckForVid() {
    // The timer fires once per arming; abandon re-arms it.
    m_main.timCheckForVid().setEnabled(false);
    // Waiting for the viewer runs other events, this tick among them, so a tick that arrives
    // mid-start is dropped rather than nesting a second start.
    if (m_previewBusy) {
        return;
    }
    const PreviewRow row = m_subject.highlighted();
    m_previewBusy = true;
    startFor(row);
    m_previewBusy = false;
}

void Previews::startFor(const PreviewRow& row) {
    const Settings& settings = m_settings;
    const SkinLayout& layout = m_skinLayout;
    // Cleared on each start so that handShake and rotate never act on the previous game's files.
    m_videoFile.clear();
    m_modelFound = false;
    const bool videoWanted = settings.useRealPreviews && layout.showScreen;
    const bool cabinetWanted = settings.useCabPreviews && layout.show3dCabinet;
    if (videoWanted || (cabinetWanted && m_subject.rowHighlighted())) {
        if (m_main.timhigh().enabled()) {
            m_highlightHold.holdHighlight();
        }
        if (m_subject.filesOfRowWanted(row)) {
            m_videoFile = m_subject.videoOf(row);
        }
        // The video name is kept even when only the cabinet is wanted, so buildShowCommand can
        // give it to the viewer.
        if (!m_videoFile.empty() && videoWanted) {
            prepareVideo();
        }
        if (cabinetWanted) {
            prepareCabinet(row);
        }
        takeFocusForPreview(!m_videoFile.empty() || m_modelFound);
    }
    // Runs even when no preview is wanted; it then hides the viewer, and rotate returns at once
    // because no model was found.
    if (handShake(row)) {
        rotate();
    }
}

void Previews::prepareVideo() {
    const ui::Control& screen = m_main.screenPicture();
    // The video control takes the screen picture's place, and the picture is hidden behind it.
    m_screenvideo2.move(screen.left(), screen.top(), screen.width(), screen.height());
    m_screenvideo2.prepare();
    m_screenvideo2.setVisible(true);
    m_main.screenPicture().setVisible(false);
}

void Previews::prepareCabinet(const PreviewRow& row) {
    // Reset before the viewer restarts, so that answers to an earlier start are not taken for this
    // one.
    m_viewerReady = false;
    m_viewerFinished = false;
    const ui::Control& box = m_main.cabinet3dBox();
    m_Sw1.move(box.left(), box.top(), box.width(), box.height());
    m_Sw1.stop();
    m_Sw1.operation30();
    m_Sw1.play();
    // An empty directory has no game to look for a model of.
    const std::string model =
        m_subject.filesOfRowWanted(row) ? m_subject.modelOf(row) : std::string();
    m_modelFound = !model.empty();
    if (!m_modelFound) {
        return;
    }
    m_Sw1.play();
    // Kept off while the viewer loads; takeFocusForPreview turns it back on with its first tick
    // delayed.
    m_main.timkeepfocus().setEnabled(false);
    if (!m_videoFile.empty()) {
        // The video stays hidden until handShake starts it after the viewer has finished.
        m_screenvideo2.setVisible(false);
    }
    m_viewerCommand = showCommandText(buildShowCommand(model));
}

ShowCommand Previews::buildShowCommand(const std::string& model) {
    PreviewHandOver& handOver = m_previewHandOver;
    ShowCommand command;
    command.model = model;
    command.modelFolder = m_subject.modelFolder();
    // The cabinet gets the video only with useCabVideos, independent of whether the screen preview
    // is on.
    if (m_settings.useCabVideos && !m_videoFile.empty()) {
        command.video = {.fileName = m_videoFile, .folder = videoFolder(handOver)};
    }
    command.marquee = existingPicture(m_fs, handOver.marqueeFolder, handOver.marqueeFileName);
    // The stored names are overwritten with what was found, so a missing picture leaves "" for
    // later readers.
    handOver.marqueeFileName = command.marquee.fileName;
    command.screenshot = existingPicture(m_fs, handOver.snapArtRoot + withTrailingSeparator("snap"),
                                         handOver.snapFileName);
    handOver.snapFileName = command.screenshot.fileName;
    const ui::Control& box = m_main.cabinet3dBox();
    // The form's size in twips over the layout's size in pixels: 19200 twips over 1280 pixels give
    // 15 twips per pixel.
    const double twipsPerPixelX = m_main.width() / layoutWidthPixels(m_settings);
    const double twipsPerPixelY = m_main.height() / layoutHeightPixels(m_settings);
    command.widthPixels = pixels(box.width(), twipsPerPixelX);
    command.heightPixels = pixels(box.height(), twipsPerPixelY);
    // The backdrop is captured now, under the box's place, before the viewer draws anything there.
    captureBackdrop(pixels(box.left(), twipsPerPixelX), pixels(box.top(), twipsPerPixelY),
                    command.widthPixels, command.heightPixels);
    command.backdrop = kBackdropFile;
    command.backdropFolder = m_subject.mediaFolder();
    return command;
}

// A copy of what lies under the 3D box, the backdrop the viewer draws the cabinet on. A
// failed copy leaves the old backdrop; the preview goes on.
void Previews::captureBackdrop(int left, int top, int width, int height) {
    // Without window effects nothing is captured and the viewer uses the backdrop file already in
    // the media folder.
    if (m_windowEffects != nullptr) {
        const ui::CaptureSource source = m_skinLayout.captureFromWindow != 0
                                             ? ui::CaptureSource::FormDrawing
                                             : ui::CaptureSource::Screen;
        const std::string path = m_fs.resolve(m_subject.mediaFolder() + kBackdropFile);
        ignoreFailure([&] {
            return m_windowEffects->captureRegion(
                m_main, source, {.left = left, .top = top, .width = width, .height = height}, path);
        });
    }
}

void Previews::takeFocusForPreview(bool previewFound) {
    ui::Timer& keepFocus = m_main.timkeepfocus();
    if (previewFound) {
        // A preview was found: the focus keeper starts after its delayed first tick.
        keepFocus.setInterval(kKeepFocusFirstTick);
        keepFocus.setEnabled(true);
        if (m_main.timhigh().enabled()) {
            m_highlightHold.holdHighlight();
        }
        return;
    }
    // Nothing to show: the highlight may pulse again and the browser takes the focus back.
    if (m_settings.pulseHighlight) {
        m_main.timhigh().setEnabled(true);
    }
    keepFocus.setEnabled(false);
    focusBrowser();
}

bool Previews::handShake(const PreviewRow& row) {
    const bool videoShown =
        !m_videoFile.empty() && m_settings.useRealPreviews && m_skinLayout.showScreen;
    // Without a cabinet to show, the viewer is stopped and hidden at once and no answer is
    // awaited; the video, if any, starts with the switch set to "False".
    if (!(m_modelFound && m_settings.useCabPreviews && m_skinLayout.show3dCabinet)) {
        m_Sw1.stop();
        m_Sw1.setVisible(false);
        if (videoShown) {
            playVideo("False");
        } else {
            m_Sw1.setSwitch("True");
        }
        return true;
    }
    // A false result skips rotate: the start was abandoned or the viewer stopped.
    if (!waitForViewer(m_viewerReady, row)) {
        return false;
    }
    // The command is sent only once the viewer has said "ready".
    m_Sw1.sendCommand(m_viewerCommand);
    if (videoShown) {
        m_Sw1.setSwitch("FALSE");
    }
    if (!waitForViewer(m_viewerFinished, row)) {
        return false;
    }
    if (videoShown) {
        playVideo(nullptr);
    } else {
        m_Sw1.setSwitch("TRUE");
    }
    // The viewer is shown only after it reported "finished".
    m_Sw1.setVisible(true);
    return true;
}

// Waits, with every other event handled, for the viewer's answer. A highlight that moved on
// abandons the start and re-arms the timer for the new game; a viewer stopped meanwhile (the
// previews were killed) can never answer, so the start ends there.
bool Previews::waitForViewer(const bool& flag, const PreviewRow& row) {
    // The flag is read by reference on each pass, so an answer that textFromViewer stores during
    // the wait ends it.
    m_loop.waitFor([&] { return flag || !(m_subject.highlighted() == row) || !m_Sw1.running(); });
    // An answer counts even if the highlight moved in the same pass.
    if (flag) {
        return true;
    }
    // A viewer stopped while the highlight stayed on the row returns without re-arming the timer.
    if (!(m_subject.highlighted() == row)) {
        abandon();
    }
    return false;
}

void Previews::abandon() {
    m_main.timCheckForVid().setEnabled(true);
    m_Sw1.stop();
    m_screenvideo2.stop();
}

void Previews::playVideo(const char* cabinetSwitch) {
    m_screenvideo2.setSource(videoFolder(m_previewHandOver) + m_videoFile);
    // The viewer's switch is set before the video plays; nullptr leaves it as handShake set it.
    if (cabinetSwitch != nullptr) {
        m_Sw1.setSwitch(cabinetSwitch);
    }
    m_screenvideo2.play();
    m_screenvideo2.setVisible(true);
    m_screenvideo2.afterStart();
}

void Previews::rotate() {
    // Rotation and the frame skip apply only while the cabinet is shown with a video given to it.
    if (m_videoFile.empty() || !m_settings.useCabVideos || !m_skinLayout.show3dCabinet ||
        !m_modelFound) {
        return;
    }
    m_Sw1.sendCommand(m_settings.stopRotation ? "speedrot|0" : "speedrot|2");
    // Its single tick sends "skip|3" and then turns the timer off.
    m_main.timFrameskip().setEnabled(true);
}

void Previews::frameSkipTick() {
    m_Sw1.sendCommand("skip|3");
    m_main.timFrameskip().setEnabled(false);
}

void Previews::KillExtras() {
    m_Sw1.stop();
    m_Sw1.operation30();
    m_Sw1.setVisible(false);
    m_screenvideo2.stop();
    m_screenvideo2.setVisible(false);
    // Only the interval changes; whether the focus keeper runs is left as it was.
    m_main.timkeepfocus().setInterval(kKeepFocusInterval);
    focusBrowser();
}

void Previews::SwitchToSnap() {
    // Only a visible video is paused; its source is saved for SwitchToVid.
    if (!m_screenvideo2.visible()) {
        return;
    }
    m_pausedVideoSource = m_screenvideo2.source();
    m_screenvideo2.setSource("");
    m_screenvideo2.setVisible(false);
    m_screenvideo2.stop();
    m_main.screenPicture().setVisible(true);
    m_videoPaused = true;
    m_main.timkeepfocus().setEnabled(false);
}

void Previews::SwitchToVid() {
    // Acts only after SwitchToSnap paused a video, replaying the saved source.
    if (!m_videoPaused) {
        return;
    }
    m_screenvideo2.setSource(m_pausedVideoSource);
    m_screenvideo2.setVisible(true);
    m_screenvideo2.play();
    m_main.screenPicture().setVisible(false);
    m_videoPaused = false;
    m_main.timkeepfocus().setEnabled(true);
}

void Previews::stopForRefresh() {
    // Stops pending starts first, so no preview begins during the refresh.
    m_main.timCheckForVid().setEnabled(false);
    m_screenvideo2.setVisible(false);
    m_screenvideo2.stop();
    m_Sw1.setVisible(false);
    m_Sw1.stop();
    focusBrowser();
    m_screenvideo2.setSource("");
}

void Previews::killDisplay() {
    // Unlike stopForRefresh, this leaves the focus where it is.
    m_screenvideo2.setSource("");
    m_screenvideo2.stop();
    m_Sw1.setVisible(false);
    m_Sw1.operation30();
    m_Sw1.stop();
    m_main.timCheckForVid().setEnabled(false);
}

void Previews::focusBrowser() {
    m_main.giveFocusToBrowser();
}

} // namespace arv::frontend
