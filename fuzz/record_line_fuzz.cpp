// "|" list lines: one line cleaned, split and written back, and whole masterlist.lst and
// custom.lst texts loaded as a rescan loads them.
#include <fuzzer/FuzzedDataProvider.h>

#include "frontend/catalogue/master_list.h"
#include "shared/record_line.h"

using namespace arv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string master = input.ConsumeRandomLengthString();
    const std::string custom = input.ConsumeRemainingBytesAsString();
    const GameRecord record = parseRecordLine(master);
    if (parseRecordLine(formatRecordLine(record)) != record) {
        __builtin_trap();
    }
    frontend::MasterList list;
    list.load(master, custom);
    for (std::size_t row = 0; row < list.size(); ++row) {
        list.isParent(row);
        list.setRomPathIndex(row, row);
        list.field(row, frontend::MasterList::kRomPathIndex);
    }
    return 0;
}
