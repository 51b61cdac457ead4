// history.dat and mameinfo.dat as the item reader scans them, and the page of an entry.
#include <sstream>

#include <fuzzer/FuzzedDataProvider.h>

#include "frontend/info/dat_items.h"

using namespace arv::frontend;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string setName = input.ConsumeRandomLengthString(64);
    const std::string text = input.ConsumeRemainingBytesAsString();
    DatItemScanner scanner(text);
    while (const auto item = scanner.next()) {
        entryNameOf(item->text);
    }
    if (const auto start = findEntry(text, setName)) {
        std::istringstream in(text);
        in.seekg(static_cast<std::streamoff>(*start));
        entryTextFrom(in);
    }
    return 0;
}
