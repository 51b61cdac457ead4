// Timings of the list generator on a stored copy of MAME's XML listing, whose path is given in
// ARV_MAME_LISTXML (make it once with `mame -listxml > FILE`); without it the run is skipped.
// Each figure is a whole process of its own, so that its time and peak memory are its own,
// and the figures take turns, round after round, so that a change in the machine's load
// falls on all of them alike:
//   expat-count    expat alone streaming the file and counting machines, the yardstick
//   own-count      the listing's own parser doing the same
//   xml-own        the XML listing parsed and written as Tabulon does it
//   xml-expat      the same through the expat reference
//   clrmamepro     a ClrMamePro listing of the same games (written from the file once)
//   tabulon        the program Tabulon -s, headless, with a stand-in MAME that writes the file
// Each line gives the median of the rounds and the median of the rounds' ratios to
// expat-count. ARV_BENCH_ROUNDS sets the number of rounds (3 by default).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <expat.h>

#include "generator/detail_listing.h"
#include "generator/expat/expat_xml_parser.h"
#include "generator/listinfo_parser.h"
#include "generator/listing_xml_parser.h"
#include "generator/mame_xml_listing.h"
#include "generator/mame_xml_reader.h"
#include "generator/master_list_writer.h"
#include "platform/own_executable.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_process_launcher.h"
#include "tests/support/null_run_display.h"

namespace arv::generator {
namespace {

namespace stdfs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kChunkSize = 1 << 20;
constexpr const char* kFigures[] = {"expat-count", "own-count",  "xml-own",
                                    "xml-expat",   "clrmamepro", "tabulon"};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string benchFolder() {
    return (stdfs::temp_directory_path() / "arv-generator-bench").string() + "/";
}

std::string generatorFolder() {
    return benchFolder() + "list generator/";
}

// Reads the file in chunks, as Tabulon reads MAME's pipe.
template <typename Feed> void readChunks(const std::string& path, Feed feed) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buffer(kChunkSize);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        feed(std::string_view(buffer.data(), static_cast<std::size_t>(in.gcount())));
    }
}

// Writes each runnable machine as a ClrMamePro block, with its ROM lines as MAME wrote them,
// and its line of the detail listing.
class ClrMameProWriter final : public XmlEventHandler {
public:
    ClrMameProWriter(std::ostream& listing, std::ostream& details)
        : m_listing(listing), m_details(details),
          m_reader([this](ListedGame game) { write(game); }) {
        m_listing << "clrmamepro (\r\n\tname MAME\r\n)\r\n\r\n";
        m_details << "name      driver\r\n--------  ------\r\n";
    }

    void startElement(std::string_view name, const XmlAttributes& attributes) override {
        if (name == "machine") {
            m_roms.clear();
        } else if (name == "rom") {
            m_roms += "\trom ( name " + std::string(attributes.find("name").value_or("")) +
                      " size " + std::string(attributes.find("size").value_or("0")) + " crc " +
                      std::string(attributes.find("crc").value_or("0")) + " )\r\n";
        }
        m_reader.startElement(name, attributes);
    }
    void endElement(std::string_view name) override { m_reader.endElement(name); }
    void characters(std::string_view text) override { m_reader.characters(text); }

private:
    void write(const ListedGame& game) {
        m_listing << "game (\r\n\tname " << game.romName << "\r\n\tdescription \""
                  << game.description << "\"\r\n";
        if (!game.year.empty()) {
            m_listing << "\tyear " << game.year << "\r\n";
        }
        m_listing << "\tmanufacturer \"" << game.manufacturer << "\"\r\n";
        if (!game.cloneOf.empty()) {
            m_listing << "\tcloneof " << game.cloneOf << "\r\n\tromof " << game.cloneOf << "\r\n";
        }
        m_listing << m_roms;
        if (game.video) {
            m_listing << "\tvideo ( " << *game.video << " )\r\n";
        }
        if (game.input) {
            m_listing << "\tinput ( " << *game.input << " )\r\n";
        }
        if (game.driver) {
            m_listing << "\tdriver ( " << *game.driver << " )\r\n";
        }
        m_listing << ")\r\n\r\n";
        if (!hasNoDetailLine(game.romName)) {
            m_details << game.romName << "  " << game.driverSource << "  cpu\r\n";
        }
    }

    std::ostream& m_listing;
    std::ostream& m_details;
    MameXmlReader m_reader;
    std::string m_roms;
};

void prepareClrMamePro(const std::string& xml) {
    const std::string folder = generatorFolder();
    std::ofstream listing(folder + "listinfo.dat", std::ios::binary);
    std::ofstream detailLines(folder + "listdetails.dat", std::ios::binary);
    ClrMameProWriter writer(listing, detailLines);
    const auto parser = createExpatXmlParser(writer);
    readChunks(xml, [&](std::string_view data) { parser->feed(data, false); });
    parser->feed({}, true);
}

// The yardstick: expat with no more work than finding the machines.
long countWithExpat(const std::string& xml) {
    long machines = 0;
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &machines);
    XML_SetStartElementHandler(parser, [](void* count, const XML_Char* name, const XML_Char**) {
        if (std::string_view(name) == "machine") {
            ++*static_cast<long*>(count);
        }
    });
    readChunks(xml, [&](std::string_view data) {
        XML_Parse(parser, data.data(), static_cast<int>(data.size()), 0);
    });
    const bool parsed = XML_Parse(parser, nullptr, 0, 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return parsed ? machines : -1;
}

class MachineCounter final : public XmlEventHandler {
public:
    void startElement(std::string_view name, const XmlAttributes&) override {
        machines += name == "machine" ? 1 : 0;
    }
    void endElement(std::string_view) override {}
    void characters(std::string_view) override {}
    long machines = 0;
};

long countWithOwnParser(const std::string& xml) {
    MachineCounter counter;
    const auto parser = createListingXmlParser(counter);
    readChunks(xml, [&](std::string_view data) { parser->feed(data, false); });
    return parser->feed({}, true) ? counter.machines : -1;
}

// A fresh run with no category file, parsed and written; the number of games, or -1.
long parseAndWrite(std::string_view figure, const std::string& xml) {
    PosixFileSystem fs;
    test::NullRunDisplay display;
    const std::string folder = generatorFolder();
    stdfs::remove_all(folder + "catvers");
    RunContext run(fs, folder, display);
    bool parsed = true;
    if (figure == "clrmamepro") {
        ListingReader listing(fs, folder + "listinfo.dat");
        ListingReader detailLines(fs, folder + "listdetails.dat");
        DetailListing details(detailLines);
        GetListInfo(run, listing, &details);
    } else {
        MameXmlListing listing(run, figure == "xml-own" ? XmlParserFactory(createListingXmlParser)
                                                        : XmlParserFactory(createExpatXmlParser));
        readChunks(xml, [&](std::string_view data) { listing.feed(data); });
        parsed = listing.finish();
    }
    const auto games = static_cast<long>(run.pending.size());
    const bool written =
        parsed && run.categories.saveAll() && WriteMasterList(fs, folder, run.pending);
    return written ? games : -1;
}

// One figure in this process, with what it found and its peak memory.
int measure(std::string_view figure, const std::string& xml) {
    const auto start = Clock::now();
    long found = 0;
    if (figure == "expat-count") {
        found = countWithExpat(xml);
    } else if (figure == "own-count") {
        found = countWithOwnParser(xml);
    } else {
        found = parseAndWrite(figure, xml);
    }
    const double seconds = secondsSince(start);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto cpuSeconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    std::printf("  %-12s %6.2f s inside (CPU %.2f s), peak memory %6.1f MB, %ld %s\n",
                std::string(figure).c_str(), seconds,
                cpuSeconds(usage.ru_utime) + cpuSeconds(usage.ru_stime),
                static_cast<double>(usage.ru_maxrss) / 1024.0, found,
                figure.ends_with("count") ? "machines" : "games");
    return found < 0 ? 1 : 0;
}

// The stand-in MAME: writes the stored listing for "-listxml" and refuses the ClrMamePro
// listings as MAME does today.
int serve(const std::string& xml, std::string_view option) {
    if (option != "-listxml") {
        return 6;
    }
    readChunks(xml,
               [](std::string_view data) { std::fwrite(data.data(), 1, data.size(), stdout); });
    return 0;
}

// An AppDir with Tabulon in its "list generator" folder and the stand-in MAME configured.
void prepareTabulon(const std::string& xml) {
    const std::string root = benchFolder();
    stdfs::create_directories(root + "cfgs");
    stdfs::create_directories(root + "mame");
    stdfs::copy_file(ownExecutableFolder() + "Tabulon", generatorFolder() + "Tabulon",
                     stdfs::copy_options::overwrite_existing);
    std::ofstream(root + "cfgs/MAME.cfg", std::ios::binary)
        << "path=" << root << "mame\r\nexe=\"" << ownExecutablePath() << "\" --serve " << xml
        << "\r\n";
}

// Runs one figure in a process of its own; its whole run time in seconds, or -1.
double runFigure(const std::string& figure, const std::string& xml) {
    std::fflush(stdout);
    LaunchRequest request;
    if (figure == "tabulon") {
        stdfs::remove_all(generatorFolder() + "catvers");
        request.program = generatorFolder() + "Tabulon";
        request.arguments = {request.program, "--headless", "-s"};
    } else {
        request.program = ownExecutablePath();
        request.arguments = {request.program, "--measure", figure, xml};
    }
    PosixProcessLauncher launcher;
    const LaunchResult result = launcher.runAndWait(request);
    if (!result.started || result.exitCode != 0) {
        std::fprintf(stderr, "%s failed (%d)\n", figure.c_str(), result.exitCode);
        return -1;
    }
    const double seconds = static_cast<double>(result.runTime.count()) / 1000.0;
    if (figure == "tabulon") {
        std::printf("  %-12s %6.2f s whole process\n", figure.c_str(), seconds);
    }
    return seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int runAll() {
    const char* xml = std::getenv("ARV_MAME_LISTXML");
    if (xml == nullptr || !stdfs::is_regular_file(xml)) {
        std::printf("skipped: ARV_MAME_LISTXML names no stored copy of `mame -listxml`\n");
        return 0;
    }
    const char* roundsText = std::getenv("ARV_BENCH_ROUNDS");
    const int rounds = roundsText != nullptr ? std::max(1, std::atoi(roundsText)) : 3;
    stdfs::remove_all(benchFolder());
    stdfs::create_directories(generatorFolder());
    std::printf("listing %s: %.0f MB\n", xml, static_cast<double>(stdfs::file_size(xml)) / 1e6);
    prepareClrMamePro(xml);
    prepareTabulon(xml);
    std::map<std::string, std::vector<double>> seconds;
    std::map<std::string, std::vector<double>> ratios;
    for (int round = 1; round <= rounds; ++round) {
        std::printf("round %d\n", round);
        double yardstick = 0;
        for (const std::string figure : kFigures) {
            const double time = runFigure(figure, xml);
            if (time < 0) {
                return 1;
            }
            yardstick = figure == "expat-count" ? time : yardstick;
            seconds[figure].push_back(time);
            ratios[figure].push_back(time / yardstick);
        }
    }
    std::printf("medians of %d rounds, whole process:\n", rounds);
    for (const std::string figure : kFigures) {
        std::printf("  %-12s %6.2f s  %5.2f x expat-count\n", figure.c_str(),
                    median(seconds[figure]), median(ratios[figure]));
    }
    stdfs::remove_all(benchFolder());
    return 0;
}

} // namespace
} // namespace arv::generator

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() == 3 && arguments[0] == "--measure") {
        return arv::generator::measure(arguments[1], arguments[2]);
    }
    if (arguments.size() >= 2 && arguments[0] == "--serve") {
        return arv::generator::serve(arguments[1], arguments.back());
    }
    return arv::generator::runAll();
}
