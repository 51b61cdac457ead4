// arv_demo_rescan: builds an AppDir's directory lists with the front end's own rescan, on the
// headless backend, and tells how many entries each directory got. The demo script runs it
// after the list generator, as the front end's menu would.
// Usage: arv_demo_rescan --appdir APPDIR
#include <iostream>

#include "frontend/front_end_parts.h"
#include "frontend/host_services.h"
#include "platform/host/program_host.h"

int main(int argc, char** argv) {
    using namespace arv;
    host::ProgramOptions options;
    std::string error;
    if (!host::parseProgramOptions(argc, argv, options, &error) || !options.appDir) {
        std::cerr << "usage: arv_demo_rescan --appdir APPDIR\n";
        return 2;
    }
    options.headless = true;
    int exitStatus = 0;
    auto host = host::ProgramHost::create(options, "Arvello", host::WithoutDisplay::RunHeadless,
                                          &error, &exitStatus);
    if (!host) {
        std::cerr << "arv_demo_rescan: " << error << "\n";
        return exitStatus;
    }
    const frontend::FrontEndServices services = frontend::servicesFrom(*host);
    frontend::FrontEndParts frontEnd(services, host->appDir());
    frontEnd.catalogueView.refreshIt();
    for (const std::string& message : services.desktop.messages()) {
        std::cerr << "arv_demo_rescan: " << message << "\n";
    }
    if (frontEnd.browsing.lastDirectory < 0) {
        std::cerr << "arv_demo_rescan: " << frontEnd.main.statusLabel().text() << "\n";
        return 1;
    }
    for (int directory = 0; directory <= frontEnd.browsing.lastDirectory; ++directory) {
        std::cout << "arv_demo_rescan: " << frontEnd.catalogue.directory(directory).caption << ": "
                  << frontEnd.catalogue.list(directory).size() << " entries\n";
    }
    return 0;
}
