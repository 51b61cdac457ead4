// Tabulon, the master-list generator: builds the platform services, shows its window and
// runs the event loop; with "-s" it generates the list once and ends.
#include <cstdlib>
#include <iostream>

#include "generator/listing_xml_parser.h"
#include "generator/tabulon.h"
#include "platform/host/program_host.h"
#include "platform/own_executable.h"

int main(int argc, char** argv) {
    using namespace arv;
    host::ProgramOptions options;
    std::string error;
    if (!host::parseProgramOptions(argc, argv, options, &error)) {
        std::cerr << "Tabulon: " << error << "\n";
        return host::ProgramHost::kStartFailureStatus;
    }
    int exitStatus = 0;
    auto host = host::ProgramHost::create(options, "Tabulon", host::WithoutDisplay::RunHeadless,
                                          &error, &exitStatus);
    if (!host) {
        std::cerr << "Tabulon: " << error << "\n";
        return exitStatus;
    }
    const char* searchPath = std::getenv("PATH");
    // The generator's folder is always its own, whatever --appdir says.
    generator::GeneratorServices services{.fs = host->fileSystem(),
                                          .runner = host->processRunner(),
                                          .makeXmlParser = generator::createListingXmlParser,
                                          .generatorFolder = ownExecutableFolder(),
                                          .searchPath = searchPath ? searchPath : ""};
    generator::Tabulon tabulon(std::move(services), host->loop(),
                               generator::selectsAutoMode(options.otherArguments));
    tabulon.start();
    const int status =
        host->run([&tabulon](ui::JsonWriter& writer) { tabulon.writeState(writer); });
    for (const std::string& note : tabulon.notes()) {
        std::cerr << "Tabulon: " << note << "\n";
    }
    if (!tabulon.lastError().empty()) {
        std::cerr << "Tabulon: " << tabulon.lastError() << "; the old master list was kept\n";
    }
    if (!tabulon.withoutMame().empty()) {
        std::cerr << "Tabulon: list made without MAME: " << tabulon.withoutMame() << "\n";
    }
    return status;
}
