// dirs.ini: ROM and artwork folders and the virtual-directory definitions.
#include "frontend/catalogue/dirs_file.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    arv::frontend::parseDirsFile(arv::fuzz::textOf(data, size), "/app/", &error);
    return 0;
}
