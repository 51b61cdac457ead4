// Command lines and option texts split into arguments, and words quoted for a shell.
#include "fuzz/fuzz_input.h"
#include "shared/command_line.h"

using namespace arv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::textOf(data, size);
    splitCommandLine(text);
    for (const std::string& word : splitArguments(text)) {
        quotedForShell(word);
    }
    needsShellQuotes(text);
    return 0;
}
