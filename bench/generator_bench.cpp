// Timings of the list generator on the installed MAME's real listing: the XML listing and a
// ClrMamePro listing of the same games, each parsed and written in a fresh process of its own
// so that its peak memory is its own. MAME's run time is reported apart.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "generator/detail_listing.h"
#include "generator/expat/expat_xml_parser.h"
#include "generator/listinfo_parser.h"
#include "generator/mame_xml_listing.h"
#include "generator/mame_xml_reader.h"
#include "generator/master_list_writer.h"
#include "platform/own_executable.h"
#include "platform/posix/posix_file_system.h"
#include "platform/posix/posix_process_launcher.h"

namespace arv::generator {
namespace {

namespace stdfs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kMame = "/usr/games/mame";

class NullDisplay final : public RunDisplay {
public:
    void setCaption(std::string_view) override {}
    void setStatus(std::string_view) override {}
    void showGame(const GameRecord&, double) override {}
    void hideFileList() override {}
    void refreshFileList() override {}
};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string generatorFolder() {
    return std::string(ARV_BENCH_DATA) + "/list generator/";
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

bool prepareXml(const std::string& xml) {
    if (stdfs::exists(xml)) {
        std::printf("MAME -listxml: cached in %s (delete it to time MAME again)\n", xml.c_str());
        return true;
    }
    LaunchRequest request;
    request.program = kMame;
    request.arguments = {kMame, "-listxml"};
    request.outputFile = xml;
    PosixProcessLauncher launcher;
    const auto start = Clock::now();
    const LaunchResult result = launcher.runAndWait(request);
    if (!result.started || result.exitCode != 0) {
        std::fprintf(stderr, "MAME -listxml failed: %s\n", result.error.c_str());
        stdfs::remove(xml);
        return false;
    }
    std::printf("MAME -listxml: %.2f s, %.0f MB\n", secondsSince(start),
                static_cast<double>(stdfs::file_size(xml)) / 1e6);
    return true;
}

void prepareClrMamePro(const std::string& xml, const std::string& listInfo,
                       const std::string& details) {
    if (stdfs::exists(listInfo) && stdfs::exists(details)) {
        return;
    }
    std::ifstream in(xml, std::ios::binary);
    std::ofstream listing(listInfo, std::ios::binary);
    std::ofstream detailLines(details, std::ios::binary);
    ClrMameProWriter writer(listing, detailLines);
    const auto parser = createExpatXmlParser(writer);
    std::vector<char> buffer(1 << 20);
    bool last = false;
    while (!last) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        last = got < buffer.size();
        parser->feed(std::string_view(buffer.data(), got), last);
    }
}

// One measurement in this process: a fresh run with no category file, parsed and written.
int measure(std::string_view format) {
    PosixFileSystem fs;
    NullDisplay display;
    const std::string folder = generatorFolder();
    stdfs::remove_all(folder + "catvers");
    const auto start = Clock::now();
    RunContext run(fs, folder, display);
    bool parsed = true;
    std::string error;
    if (format == "xml") {
        std::ifstream in(folder + "listxml.xml", std::ios::binary);
        parsed = parseMameXml(run, in, stdfs::file_size(folder + "listxml.xml"),
                              createExpatXmlParser, &error);
    } else {
        ListingReader listing(fs, folder + "listinfo.dat");
        ListingReader detailLines(fs, folder + "listdetails.dat");
        DetailListing details(detailLines);
        GetListInfo(run, listing, &details);
    }
    const std::size_t games = run.pending.size();
    const bool written = parsed && run.categories.saveAll(&error) &&
                         WriteMasterList(fs, folder, run.pending, &error);
    const double seconds = secondsSince(start);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    if (!written) {
        std::fprintf(stderr, "%s failed: %s\n", std::string(format).c_str(), error.c_str());
        return 1;
    }
    std::printf("%-10s listing: parse and write %.2f s, peak memory %.1f MB, %zu games\n",
                format == "xml" ? "XML" : "ClrMamePro", seconds,
                static_cast<double>(usage.ru_maxrss) / 1024.0, games);
    return 0;
}

int measureInChild(const char* format) {
    std::fflush(stdout);
    LaunchRequest request;
    request.program = ownExecutablePath();
    request.arguments = {request.program, "--measure", format};
    PosixProcessLauncher launcher;
    const LaunchResult result = launcher.runAndWait(request);
    return result.started ? result.exitCode : 1;
}

int runAll() {
    const std::string folder = generatorFolder();
    stdfs::create_directories(folder);
    if (!prepareXml(folder + "listxml.xml")) {
        return 1;
    }
    prepareClrMamePro(folder + "listxml.xml", folder + "listinfo.dat", folder + "listdetails.dat");
    std::printf("ClrMamePro listing written from it: %.0f MB\n",
                static_cast<double>(stdfs::file_size(folder + "listinfo.dat")) / 1e6);
    const int xml = measureInChild("xml");
    const int clrMamePro = measureInChild("clrmamepro");
    return xml != 0 ? xml : clrMamePro;
}

} // namespace
} // namespace arv::generator

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--measure") {
        return arv::generator::measure(argv[2]);
    }
    return arv::generator::runAll();
}
