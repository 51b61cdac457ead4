// The installer's check of an archive's entries: one entry per line, its first character
// telling a file, a folder or a symbolic link.
#include "fuzz/fuzz_input.h"
#include "setup/archive_safety.h"
#include "shared/text_lines.h"

using namespace arv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<setup::ArchiveEntry> entries;
    for (const std::string_view line : splitTextLines(fuzz::textOf(data, size))) {
        if (line.empty()) {
            continue;
        }
        const auto kind = static_cast<setup::EntryKind>(static_cast<unsigned char>(line[0]) % 3);
        entries.push_back({std::string(line.substr(1)), kind});
    }
    setup::refusalFor("arvello.zip", entries);
    return 0;
}
