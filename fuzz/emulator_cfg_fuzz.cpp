// An emulator's cfg file as the launcher reads it, and the same text as the generator reads
// MAME's cfg; the text also stands for a Custom row's program path.
#include "frontend/launcher/emulator_config.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/memory_file_system.h"
#include "generator/mame_config.h"
#include "shared/command_line.h"

using namespace arv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::textOf(data, size);
    fuzz::MemoryFileSystem fs;
    fs.put("/app/cfgs/MAME.cfg", text);
    std::string extension;
    const frontend::EmulatorConfig config =
        frontend::readEmulatorConfig(fs, "/app/", "MAME", extension);
    splitArguments(config.options);
    frontend::customProgram(text, extension);
    std::string error;
    if (const auto mame = generator::readMameConfig(text, &error)) {
        splitCommandLine(generator::mameCommandLine(*mame, "-listxml"));
    }
    return 0;
}
