// catver.ini: the categories Tabulon reads for the games of a listing.
#include <sstream>

#include "fuzz/fuzz_input.h"
#include "fuzz/memory_file_system.h"
#include "generator/generator_paths.h"
#include "generator/listinfo_parser.h"
#include "tests/support/null_run_display.h"

using namespace arv;

namespace {

// A two-game listing with a clone, in CRLF lines. Only catver.ini comes from the input, so the
// categories are looked up for these fixed names.
constexpr std::string_view kListing = "clrmamepro (\r\n\tname \"MAME\"\r\n)\r\n\r\n"
                                      "game (\r\n\tname pacman\r\n\tdescription \"Pac-Man\"\r\n"
                                      "\tyear 1980\r\n\tmanufacturer \"Namco\"\r\n)\r\n\r\n"
                                      "game (\r\n\tname puckman\r\n\tcloneof pacman\r\n"
                                      "\tdescription \"PuckMan\"\r\n)\r\n";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string generatorFolder = "/app/list generator/";
    fuzz::MemoryFileSystem fs;
    // The input is stored where catversFolder puts catver.ini under the generator folder, which is
    // where GetListInfo looks for it.
    fs.put(generator::catversFolder(generatorFolder) + "catver.ini", fuzz::textOf(data, size));
    test::NullRunDisplay display;
    generator::RunContext run(fs, generatorFolder, display);
    std::istringstream list{std::string(kListing)};
    generator::ListingReader listing(list, kListing.size());
    generator::GetListInfo(run, listing);
    // After parsing, the master list text is built and the categories are saved, so the code that
    // uses the categories read also runs. Every write goes to memory.
    run.pending.masterListText();
    run.categories.saveAll();
    return 0;
}
