// Arvello, the front end: builds the platform services, brings up the start-up form and runs
// the event loop until the exit sequence ends it.
#include <iostream>
#include <optional>

#include "frontend/front_end.h"
#include "frontend/host_services.h"
#include "platform/host/program_host.h"

int main(int argc, char** argv) {
    using namespace arv;
    const host::ProgramUsage usage{
        .name = "Arvello",
        .purpose = "the arcade front end: browses the game collection and starts its games",
    };
    host::ProgramOptions options;
    if (const std::optional<int> status = host::readCommandLine(argc, argv, usage, options)) {
        return *status;
    }
    std::string error;
    int exitStatus = 0;
    auto host = host::ProgramHost::create(options, "Arvello", host::WithoutDisplay::Fail, &error,
                                          &exitStatus);
    if (!host) {
        std::cerr << "Arvello: " << error << "\n";
        return exitStatus;
    }
    const frontend::FrontEndServices services = frontend::servicesFrom(*host);
    frontend::FrontEnd frontEnd(services, host->appDir());
    frontEnd.start();
    return host->run([&frontEnd](ui::JsonWriter& writer) { frontEnd.writeState(writer); });
}
