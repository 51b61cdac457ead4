// Tabulon, the master-list generator: builds the platform services, shows its window and
// runs the event loop; with "-s" it generates the list once and ends.
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <optional>

#include "generator/generator_paths.h"
#include "generator/listing_xml_parser.h"
#include "generator/tabulon.h"
#include "platform/host/program_host.h"
#include "platform/own_executable.h"

int main(int argc, char** argv) {
    using namespace arv;
    // The AppDir comes from the program's own folder whatever the options say, which is why the
    // AppDir option is described as ignored.
    const host::ProgramUsage usage{
        .name = "Tabulon",
        .purpose = "the list generator: makes the front end's master list from MAME's listings",
        .arguments = "[-s]",
        .argumentLines = "  -s             make the list unattended and end\n",
        .appDirOption = "ignored: AppDir is always the folder above the program's own",
        .appDir =
            [](const host::ProgramOptions&) { return generator::appDirOf(ownExecutableFolder()); },
    };
    host::ProgramOptions options;
    // When reading the command line yields a status, main returns it at once and builds none of
    // the services.
    if (const std::optional<int> status = host::readCommandLine(argc, argv, usage, options)) {
        return *status;
    }
    // An unattended run ends by itself; the window waits for a person.
    const bool autoMode = generator::selectsAutoMode(options.otherArguments);
    std::string error;
    int exitStatus = 0;
    // The display fallback differs by mode: an unattended run gets RunHeadless, an interactive one
    // gets RunHeadlessUnderScript.
    auto host = host::ProgramHost::create(options, "Tabulon",
                                          autoMode ? host::WithoutDisplay::RunHeadless
                                                   : host::WithoutDisplay::RunHeadlessUnderScript,
                                          &error, &exitStatus);
    // On failure, create has filled error and exitStatus, and main ends with that status.
    if (!host) {
        std::cerr << "Tabulon: " << error << "\n";
        return exitStatus;
    }
    // getenv gives nullptr when PATH is unset, which becomes an empty search path below.
    const char* searchPath = std::getenv("PATH");
    // The generator's folder is always its own, whatever --appdir says.
    generator::GeneratorServices services{.fs = host->fileSystem(),
                                          .runner = host->processRunner(),
                                          .makeXmlParser = generator::createListingXmlParser,
                                          .generatorFolder = ownExecutableFolder(),
                                          .searchPath = searchPath ? searchPath : ""};
    generator::Tabulon tabulon(std::move(services), host->loop(), autoMode);
    // start is called before run, so whatever the run sets up is in place when the loop begins.
    tabulon.start();
    // The time measured covers only the event loop, from run to its return, not the setup before
    // it.
    const auto started = std::chrono::steady_clock::now();
    // The lambda lets the host ask for Tabulon's state as JSON while the loop runs.
    const int status =
        host->run([&tabulon](ui::JsonWriter& writer) { tabulon.writeState(writer); });
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    // All reports go to standard error after the loop ends: notes first, then the error, the
    // missing-MAME reason and the summary, the last one timed to a tenth of a second, such as ",
    // in 12.3 s".
    for (const std::string& note : tabulon.notes()) {
        std::cerr << "Tabulon: " << note << "\n";
    }
    if (!tabulon.lastError().empty()) {
        std::cerr << "Tabulon: " << tabulon.lastError() << "; the old master list was kept\n";
    }
    if (!tabulon.withoutMame().empty()) {
        std::cerr << "Tabulon: list made without MAME: " << tabulon.withoutMame() << "\n";
    }
    if (!tabulon.summary().empty()) {
        std::cerr << "Tabulon: " << tabulon.summary() << ", in " << std::fixed
                  << std::setprecision(1) << took.count() << " s\n";
    }
    // The exit status is the one host->run returned; a recorded lastError is reported but does not
    // change it.
    return status;
}
