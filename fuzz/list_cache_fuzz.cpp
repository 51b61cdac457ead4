// A directory's list cache file, " 0.lst", read as start-up reads it.
#include "frontend/catalogue/list_cache.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/memory_file_system.h"

using namespace arv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string appDir = "/app/";
    fuzz::MemoryFileSystem fs;
    // The input becomes directory 0's cache at the path listCachePath gives. Each row read back is
    // asked for both its record and its line, so row parsing runs for every row.
    fs.put(frontend::listCachePath(appDir, 0), fuzz::textOf(data, size));
    const frontend::DirectoryList list = frontend::readListCache(fs, appDir, 0);
    for (std::size_t row = 0; row < list.size(); ++row) {
        list.record(row);
        list.line(row);
    }
    return 0;
}
