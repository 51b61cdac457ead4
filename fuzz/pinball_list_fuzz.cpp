// VPLAUNCHER.DAT: the pinball launcher's table list.
#include <sstream>

#include "fuzz/fuzz_input.h"
#include "fuzz/memory_file_system.h"
#include "generator/pinball_list.h"
#include "tests/support/null_run_display.h"

using namespace arv;

// The input is the only listing read, and the memory file system starts empty, so nothing the
// parse opens or writes reaches the disk.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::MemoryFileSystem fs;
    test::NullRunDisplay display;
    generator::RunContext run(fs, "/app/list generator/", display);
    std::istringstream list{std::string(fuzz::textOf(data, size))};
    generator::ListingReader listing(list, size);
    generator::getlistinfoVP(run, listing);
    // Building the master list text also runs over whatever games the parse left pending.
    run.pending.masterListText();
    return 0;
}
