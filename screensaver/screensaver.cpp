// The artwork screensaver `default`: its start in one of the modes, the picture window with
// the rotation of random artwork, the ending on input, and the settings dialog.
#include "screensaver/screensaver.h"

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "platform/ui/keys.h"
#include "screensaver/artwork_pictures.h"
#include "screensaver/saver_settings.h"
#include "shared/profile_values.h"
#include "shared/screen_rotation_setting.h"

namespace arv::screensaver {

namespace {

const char* modeName(SaverMode mode) {
    switch (mode) {
    case SaverMode::Preview:
        return "preview";
    case SaverMode::Settings:
        return "settings";
    case SaverMode::Nothing:
        return "nothing";
    case SaverMode::FullScreen:
        return "fullscreen";
    }
    return "fullscreen";
}

} // namespace

int pictureIndex(double random, int count) {
    if (count <= 0) {
        return -1;
    }
    return static_cast<int>(roundHalfToEven(random * (count - 1)));
}

Screensaver::Screensaver(ScreensaverServices services, SaverMode mode)
    : m_services(std::move(services)), m_mode(mode), m_Saver(m_services.loop.desktop()),
      m_Settings(m_services.loop.desktop()), m_loader(m_services.fs, LoadMode::Screensaver) {
    m_Saver.timRotate().onTick = [this] { timRotate_Timer(); };
    m_Saver.onKeyDown = [this](int, int) { inputEnds(true); };
    m_Saver.onMouseDown = [this](const ui::MouseEvent&) { inputEnds(false); };
    m_Saver.PreviewI().onMouseDown = [this](const ui::MouseEvent&) { inputEnds(false); };
    m_Settings.cmdOk().onClick = [this] { cmdOk_Click(); };
    // Escape leaves the dialog as it found the settings.
    m_Settings.onKeyDown = [this](int keyCode, int) {
        if (keyCode == ui::vk::kEscape) {
            m_services.loop.quit(0);
        }
    };
}

// The picture turns with the front end's, on the same monitor; the small preview in the
// system's settings is drawn upright.
void Screensaver::start() {
    if (m_mode != SaverMode::Preview) {
        m_services.loop.desktop().setRotation(
            readScreenRotation(m_services.fs, joinPath(m_services.appDir, "arvello.ini")));
    }
    if (m_mode == SaverMode::Settings) {
        loadSettingsDialog();
        return;
    }
    loadPictureWindow();
}

// Without its settings the screensaver cannot know where the artwork is.
void Screensaver::loadPictureWindow() {
    const std::optional<SaverSettings> settings =
        readSaverSettings(m_services.fs, m_services.appDir);
    if (!settings) {
        m_services.loop.desktop().messageBox(kSettingsMissing);
        m_services.loop.quit(ui::kErrorExitStatus);
        return;
    }
    if (m_mode == SaverMode::FullScreen) {
        m_services.system.setScreensaverRunning(true);
        m_services.system.setPointerHidden(true);
        m_screensaverRunning = true;
    }
    const std::string dirsIni = dirsIniPath(*settings, m_services.appDir);
    m_pictures = artworkPictures(m_services.fs, artworkFolders(m_services.fs, dirsIni));
    m_Saver.coverScreen();
    m_Saver.timRotate().setInterval(rotationInterval(settings->intervalLine.value_or("")));
    m_Saver.timRotate().setEnabled(true);
    m_Saver.show();
}

// A picture that fails to load leaves the one before it on the screen.
void Screensaver::timRotate_Timer() {
    const int index = pictureIndex(m_services.random(), static_cast<int>(m_pictures.size()));
    if (index < 0) {
        return;
    }
    const ui::Control& box = m_Saver.xPreviewI();
    ignoreFailure([&] {
        return m_loader.LoadPng(m_pictures[static_cast<std::size_t>(index)], m_Saver.PreviewI(),
                                box.height(), box.width(), box.top(), box.left());
    });
}

void Screensaver::inputEnds(bool fromKey) {
    if (m_mode == SaverMode::Preview) {
        if (!fromKey) {
            m_services.loop.quit(0);
        }
        return;
    }
    if (m_screensaverRunning) {
        m_services.system.setScreensaverRunning(false);
        m_services.system.setPointerHidden(false);
        m_screensaverRunning = false;
    }
    m_services.loop.quit(0);
}

void Screensaver::loadSettingsDialog() {
    if (const auto settings = readSaverSettings(m_services.fs, m_services.appDir)) {
        m_Settings.txtPath().setText(settings->folderLine);
        if (settings->intervalLine) {
            m_Settings.txtRotSpeed().setText(*settings->intervalLine);
        }
    }
    m_Settings.show();
}

// A file that cannot be written is said, not passed over: the user would think it saved.
void Screensaver::cmdOk_Click() {
    std::string error;
    if (!writeSaverSettings(m_services.fs, m_services.appDir, m_Settings.txtPath().text(),
                            m_Settings.txtRotSpeed().text(), &error)) {
        m_services.loop.desktop().messageBox("Cannot save the settings: " + error);
        m_services.loop.quit(ui::kErrorExitStatus);
        return;
    }
    m_services.loop.quit(0);
}

void Screensaver::writeState(ui::JsonWriter& writer) const {
    writer.key("mode").string(modeName(m_mode));
    writer.key("pictures").beginArray();
    for (const std::string& picture : m_pictures) {
        writer.string(picture);
    }
    writer.endArray();
    writer.key("screensaverRunning").boolean(m_screensaverRunning);
    ui::writeMessages(writer, m_services.loop.desktop());
}

} // namespace arv::screensaver
