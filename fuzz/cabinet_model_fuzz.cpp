// A cabinet model file, read from memory by content as the 3D viewer reads it. Textures named
// beside it are looked for in a folder that holds none.
#include "fuzz/fuzz_input.h"
#include "platform/sdl/cabinet_model_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    arv::sdl::readCabinetModel(arv::fuzz::textOf(data, size), "/nonexistent/cabinet.glb", &error);
    return 0;
}
