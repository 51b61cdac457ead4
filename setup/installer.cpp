// The installer `Setup`: the wizard's pages, the registration script and the unpacking of the
// front end into the chosen root folder.
#include "setup/installer.h"

#include <iostream>

#include "common/paths.h"
#include "platform/ui/scene_dump.h"
#include "setup/dialog_parts.h"
#include "setup/folder_dialog.h"
#include "setup/install_space.h"
#include "setup/kept_settings.h"
#include "setup/setup_texts.h"

namespace arv::setup {

namespace {

// The staging folder is hidden and gone when the user reads the message: it names the install
// folder the path would have had.
std::string asInstallFolder(std::string text, const std::string& staged,
                            const std::string& installFolder) {
    // The search goes on after the inserted install folder, so an install folder that contains the
    // staged path is not replaced again or looped over.
    for (std::size_t at = text.find(staged); at != std::string::npos;
         at = text.find(staged, at + installFolder.size())) {
        text.replace(at, staged.size(), installFolder);
    }
    return text;
}

} // namespace

// Cancel ends the program with status 0 on every page.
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

// Next moves through pages 0, 1 and 2. Reaching page 2 runs the install once. On page 2 the button
// reads Finish and ends the program. After a failure it stays disabled.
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
    // The click handler does all the work at once, so the disabled Finish button is drawn before
    // the work starts.
    next.setText(kFinishCaption);
    setButtonEnabled(next, false);
    m_services.loop.draw();
    FileSystem& fs = m_services.fs;
    // The trailing separator lets `kInstallFolder` be appended directly; the box shows the
    // completed root.
    const std::string root = withTrailingSeparator(m_frmSetup.txtpath().text());
    m_frmSetup.txtpath().setText(root);
    // Taken now: the registration changes the current folder.
    m_installFolder = fs.resolve(root + kInstallFolder);
    if (!isAbsolutePath(m_installFolder)) {
        m_installFolder = joinPath(fs.currentDirectory(), m_installFolder);
    }
    std::string error;
    // The root is checked for writing before the registration script runs, so a read-only root
    // changes nothing.
    if (!m_services.staging.checkWritable(parentFolderOf(m_installFolder), &error)) {
        return fail(error + " " + kNothingInstalled);
    }

    showStatus(kRegistering);
    // The result is kept for the label and for `writeState`; its outcome does not stop the
    // extraction.
    m_registration = runRegistration(fs, m_services.runner, joinPath(m_services.appDir, "dlls"));
    m_frmSetup.lblRegister().setText(registrationText(*m_registration));

    showStatus(kExtracting);
    // A box is shown only after the signals are handled as before again, so that SIGTERM can
    // still end the program while the box waits.
    StopSignals& signals = m_services.stopSignals;
    // Stop requests are watched only around the extraction, and `requested` is read before
    // listening ends.
    signals.listen();
    const std::optional<std::string> failure = extractAllOrNothing();
    const bool stopped = signals.requested();
    signals.stopListening();
    if (stopped) {
        // Stopping with a failure means nothing was installed; stopping without one means the new
        // install is already in place. Either way the program exits with the error status and
        // shows no box.
        std::cerr << (failure ? kStopped : kStoppedAfterInstall) << "\n" << std::flush;
        m_services.loop.quit(ui::kErrorExitStatus);
        return false;
    }
    // Success gives true. A failure shows its box through `fail`, which returns false.
    return !failure || fail(*failure);
}

std::optional<std::string> Installer::extractAllOrNothing() {
    const std::string archive = m_services.fs.resolve(joinPath(m_services.appDir, kArchiveName));
    if (std::optional<std::string> refusal = checkArchive(archive)) {
        return refusal;
    }
    StopSignals& signals = m_services.stopSignals;
    const StopCheck stop = [&signals] { return signals.requested(); };
    if (const std::optional<std::string> failure = unpackIntoStaging(archive, stop)) {
        // Joins the reasons as sentences: a failure that already ends in a full stop gets only a
        // space.
        return *failure + (failure->ends_with('.') ? " " : ". ") + kNothingInstalled;
    }
    return std::nullopt;
}

std::optional<std::string> Installer::checkArchive(const std::string& archive) {
    std::string error;
    const std::optional<std::vector<ArchiveEntry>> entries =
        m_services.extractor.entries(archive, &error);
    if (!entries) {
        return error;
    }
    if (std::optional<std::string> refusal = refusalFor(fileNameOf(archive), *entries)) {
        return refusal;
    }
    const std::string root = parentFolderOf(m_installFolder);
    // When the free space cannot be read, the space check is skipped.
    if (const std::optional<std::uint64_t> free = m_services.staging.freeBytes(root)) {
        return spaceShortage(unpackedSize(*entries), *free, root);
    }
    return std::nullopt;
}

std::optional<std::string> Installer::unpackIntoStaging(const std::string& archive,
                                                        const StopCheck& stop) {
    StagingArea& staging = m_services.staging;
    std::string error;
    staging.removeLeftovers(m_installFolder);
    const std::optional<std::string> staged = staging.stage(m_installFolder, stop, &error);
    if (!staged) {
        return error;
    }
    // The staged tree was made outside the file seam, which caches folder listings.
    m_services.fs.invalidateCache();
    // The files the user edits stay as they are; the release's versions go beside them.
    SettingsKeeper keeper(m_services.fs, *staged);
    // The keeper gives another target only for settings files the user already has.
    const bool extracted = m_services.extractor.extract(
        archive, *staged, [&keeper](const std::string& entry) { return keeper.redirect(entry); },
        stop, &error);
    // `stop` is checked again after the last entry, so a stop requested late still discards the
    // staging folder before the swap. The commit comes last of all.
    if (!extracted || stop() || !staging.commit(*staged, m_installFolder, &error)) {
        staging.discard(*staged);
        m_services.fs.invalidateCache();
        // Any staging path in the error is rewritten to name the install folder.
        return asInstallFolder(error, *staged, m_installFolder);
    }
    // The swap moved whole trees, so the cached listings are stale.
    m_services.fs.invalidateCache();
    m_frmSetup.lblKept().setText(keptText(keeper.kept()));
    return std::nullopt;
}

// Returns false so that `install` can return its result directly.
bool Installer::fail(const std::string& text) {
    m_services.loop.desktop().messageBox(text);
    m_services.loop.quit(ui::kErrorExitStatus);
    return false;
}

void Installer::cmdBrowse_Click() {
    ui::Control& box = m_frmSetup.txtpath();
    // An empty box starts the dialog in the installer's own folder.
    const std::string start = box.text().empty() ? m_services.appDir : box.text();
    if (const std::optional<std::string> picked =
            browseForFolder(m_services.loop, m_services.fs, kBrowseTitle, start)) {
        box.setText(*picked);
    }
    // Focus returns to the path box whether or not a folder was picked.
    m_frmSetup.setActiveControl(&box);
}

void Installer::showStatus(const char* text) {
    m_frmSetup.Label3().setText(text);
    // Draws at once so the status shows during the work that follows in the same handler.
    m_services.loop.draw();
}

void Installer::writeState(ui::JsonWriter& writer) const {
    writer.key("page").number(m_page);
    writer.key("installFolder").string(m_installFolder);
    // -1 stands for the exit code while no registration has run.
    writer.key("registrationStarted").boolean(m_registration && m_registration->started);
    writer.key("registrationExitCode").number(m_registration ? m_registration->exitCode : -1);
    ui::writeMessages(writer, m_services.loop.desktop());
}

} // namespace arv::setup
