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
#include "setup/zip_extractor.h"
#include "shared/shell_and_wait.h"

namespace arv::setup {

struct InstallerServices {
    FileSystem& fs;
    ui::EventLoop& loop;
    ProcessRunner& runner;
    ZipExtractor& extractor;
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
    void showStatus(const char* text);

    InstallerServices m_services;
    SetupForm m_frmSetup;
    int m_page = 0;
    std::string m_installFolder;
    std::optional<Registration> m_registration;
};

} // namespace arv::setup
