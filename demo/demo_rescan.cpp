// arv_demo_rescan: builds an AppDir's directory lists with the front end's own rescan job,
// without a screen, and tells how many entries each directory got. The demo script runs it
// after the list generator, as the front end's menu would.
// Usage: arv_demo_rescan --appdir APPDIR
#include <iostream>
#include <string>

#include "frontend/catalogue/catalogue.h"
#include "frontend/catalogue/rescan_job.h"
#include "frontend/catalogue/rescan_texts.h"
#include "frontend/state/save_failures.h"
#include "platform/host/program_host.h"
#include "platform/posix/posix_file_system.h"

namespace {

using arv::frontend::RescanOutcome;
using Result = RescanOutcome::Result;

// Keeps the last status text, as the front end's status label would.
class LastStatus final : public arv::frontend::RescanProgress {
public:
    void show(const std::string& shown) override { text = shown; }
    bool mayGoOn(Pause) override { return true; }

    std::string text;
};

// What the front end's status label says after the rescan; a failed save is said on standard
// error, as the front end says it.
std::string statusAfter(const RescanOutcome& outcome, const std::string& lastShown) {
    using namespace arv::frontend;
    switch (outcome.result) {
    case Result::NoMasterList:
        return kMasterListMissingStatus;
    case Result::NoRomFolder:
        return kNoRomFolderStatus;
    case Result::ListsNotSaved: {
        std::string status = lastShown;
        const SaveFailureHooks shown{.show = [&status](const std::string& text) { status = text; }};
        SaveFailures failures(shown);
        failures.attempt(kListsNotSaved, [&outcome](std::string* error) {
            *error = outcome.reason;
            return false;
        });
        return status;
    }
    case Result::DirsFileUnusable:
        // The front end's message box, which is written to standard error too.
        std::cerr << outcome.reason << std::endl;
        std::cerr << "arv_demo_rescan: " << outcome.reason << "\n";
        return lastShown;
    case Result::ListsWritten:
    case Result::Stopped:
        return lastShown;
    }
    return lastShown;
}

} // namespace

int main(int argc, char** argv) {
    using namespace arv;
    host::ProgramOptions options;
    std::string error;
    if (!host::parseProgramOptions(argc, argv, options, &error) || !options.appDir) {
        std::cerr << "usage: arv_demo_rescan --appdir APPDIR\n";
        return 2;
    }
    PosixFileSystem fs;
    const std::string appDir = host::appDirFor(options);
    frontend::Catalogue catalogue;
    LastStatus progress;
    const RescanOutcome outcome = frontend::RescanJob(fs, appDir, catalogue).run(progress);
    const std::string status = statusAfter(outcome, progress.text);
    if (outcome.directories == 0) {
        std::cerr << "arv_demo_rescan: " << status << "\n";
        return 1;
    }
    for (int directory = 0; directory < outcome.directories; ++directory) {
        std::cout << "arv_demo_rescan: " << catalogue.directory(directory).caption << ": "
                  << catalogue.list(directory).size() << " entries\n";
    }
    return 0;
}
