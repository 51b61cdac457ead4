// The installer `Setup`: the wizard's pages, the registration script and the unpacking of the
// front end into the chosen root folder.
#pragma once

#include <optional>
#include <string>

#include "platform/file_system.h"
#include "platform/ui/event_loop.h"
#include "platform/ui/json_writer.h"
#include "setup/registration.h"
#include "setup/setup_form.h"
#include "setup/staging_area.h"
#include "setup/stop_signals.h"
#include "setup/zip_extractor.h"
#include "shared/shell_and_wait.h"

namespace arv::setup {

struct InstallerServices {
    FileSystem& fs;
    ui::EventLoop& loop;
    ProcessRunner& runner;
    ZipExtractor& extractor;
    StagingArea& staging;
    StopSignals& stopSignals;
    // The installer's own folder, which holds arvello.zip and dlls.
    std::string appDir;
    // The root folder the text box starts with.
    std::string startRoot;
};

class Installer final {
public:
    explicit Installer(InstallerServices services);

    // Shows page 0; the program ends through the event loop's quit.
    void start();
    // The members of the scene dump's "state".
    void writeState(ui::JsonWriter& writer) const;

private:
    void cmdNext_Click();
    void cmdBrowse_Click();
    // Registers and extracts, Finish disabled meanwhile; false when the program ends on an
    // extraction failure.
    bool install();
    // Checks the archive, unpacks it into a staging folder beside the install folder with the
    // old install's files, and swaps that in: the old install stays whole until the swap.
    // Gives why it failed, or nullopt once the new install is in place.
    std::optional<std::string> extractAllOrNothing();
    // The archive's checks: safe names, each once, and room for it on the root's file system.
    // Gives the refusal, or nullopt when the archive passes.
    std::optional<std::string> checkArchive(const std::string& archive);
    // The old tree linked into a staging folder, the archive unpacked over it, then swapped in;
    // the staging folder is removed on any failure, which is given.
    std::optional<std::string> unpackIntoStaging(const std::string& archive, const StopCheck& stop);
    // Shows why the install failed and ends the program.
    bool fail(const std::string& text);
    void showStatus(const char* text);

    InstallerServices m_services;
    SetupForm m_frmSetup;
    int m_page = 0;
    std::string m_installFolder;
    std::optional<Registration> m_registration;
};

} // namespace arv::setup
