// The installer `Setup`: the wizard's pages, the registration script and the unpacking of the
// front end into the chosen root folder.
#include "setup/installer.h"

#include "common/ignore_failure.h"
#include "common/paths.h"
#include "platform/ui/scene_dump.h"
#include "setup/dialog_parts.h"
#include "setup/folder_dialog.h"
#include "setup/kept_settings.h"
#include "setup/setup_texts.h"

namespace arv::setup {

Installer::Installer(InstallerServices services)
    : m_services(std::move(services)), m_frmSetup(m_services.loop.desktop()) {
    m_frmSetup.txtpath().setText(m_services.startRoot);
    m_frmSetup.cmdNext().onClick = [this] { cmdNext_Click(); };
    m_frmSetup.cmdCancel().onClick = [this] { m_services.loop.quit(0); };
    m_frmSetup.cmdBrowse().onClick = [this] { cmdBrowse_Click(); };
}

void Installer::start() {
    m_frmSetup.show();
}

void Installer::cmdNext_Click() {
    if (m_page == 2) {
        m_services.loop.quit(0);
        return;
    }
    ++m_page;
    m_frmSetup.showPage(m_page);
    if (m_page == 2 && install()) {
        showStatus(kFinished);
        setButtonEnabled(m_frmSetup.cmdNext(), true);
    }
}

bool Installer::install() {
    ui::Control& next = m_frmSetup.cmdNext();
    next.setText(kFinishCaption);
    setButtonEnabled(next, false);
    m_services.loop.draw();
    FileSystem& fs = m_services.fs;
    const std::string root = withTrailingSeparator(m_frmSetup.txtpath().text());
    m_frmSetup.txtpath().setText(root);
    // Taken now: the registration changes the current folder.
    m_installFolder = fs.resolve(root + kInstallFolder);
    if (!isAbsolutePath(m_installFolder)) {
        m_installFolder = joinPath(fs.currentDirectory(), m_installFolder);
    }
    ignoreFailure([&] { return fs.createDirectory(m_installFolder); });

    showStatus(kRegistering);
    m_registration = runRegistration(fs, m_services.runner, joinPath(m_services.appDir, "dlls"));
    m_frmSetup.lblRegister().setText(registrationText(*m_registration));

    showStatus(kExtracting);
    // The files the user edits stay as they are; the release's versions go beside them.
    SettingsKeeper keeper(fs, m_installFolder);
    std::string error;
    const bool extracted = m_services.extractor.extract(
        fs.resolve(joinPath(m_services.appDir, kArchiveName)), m_installFolder,
        [&keeper](const std::string& entry) { return keeper.redirect(entry); }, &error);
    fs.invalidateCache();
    if (!extracted) {
        m_services.loop.desktop().messageBox(error);
        m_services.loop.quit(ui::kErrorExitStatus);
        return false;
    }
    m_frmSetup.lblKept().setText(keptText(keeper.kept()));
    return true;
}

void Installer::cmdBrowse_Click() {
    ui::Control& box = m_frmSetup.txtpath();
    const std::string start = box.text().empty() ? m_services.appDir : box.text();
    if (const std::optional<std::string> picked =
            browseForFolder(m_services.loop, m_services.fs, kBrowseTitle, start)) {
        box.setText(*picked);
    }
    m_frmSetup.setActiveControl(&box);
}

void Installer::showStatus(const char* text) {
    m_frmSetup.Label3().setText(text);
    m_services.loop.draw();
}

void Installer::writeState(ui::JsonWriter& writer) const {
    writer.key("page").number(m_page);
    writer.key("installFolder").string(m_installFolder);
    writer.key("registrationStarted").boolean(m_registration && m_registration->started);
    writer.key("registrationExitCode").number(m_registration ? m_registration->exitCode : -1);
    ui::writeMessages(writer, m_services.loop.desktop());
}

} // namespace arv::setup
