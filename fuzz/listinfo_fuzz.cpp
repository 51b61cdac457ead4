// A ClrMamePro list file as Tabulon parses it, with MAME's detail listing beside it.
#include <sstream>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/memory_file_system.h"
#include "generator/listinfo_parser.h"
#include "tests/support/null_run_display.h"

using namespace arv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The first part of the input, of random length, is the detail listing and the rest is the
    // list file. Each ListingReader is given its own text's size.
    const std::string detailText = input.ConsumeRandomLengthString();
    const std::string listText = input.ConsumeRemainingBytesAsString();
    fuzz::MemoryFileSystem fs;
    test::NullRunDisplay display;
    generator::RunContext run(fs, "/app/list generator/", display);
    std::istringstream list(listText);
    generator::ListingReader listing(list, listText.size());
    std::istringstream detail(detailText);
    generator::ListingReader detailLines(detail, detailText.size());
    generator::DetailListing details(detailLines);
    // The list is parsed with the detail listing beside it. Building the master list text and
    // saving the categories then run over what was parsed, all in memory.
    generator::GetListInfo(run, listing, &details);
    run.pending.masterListText();
    run.categories.saveAll();
    return 0;
}
