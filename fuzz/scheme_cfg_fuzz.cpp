// scheme.cfg: the list font, its size, three colours, the menu's alpha and the pulse flag.
#include "frontend/presentation/skin_values.h"
#include "fuzz/fuzz_input.h"

using arv::frontend::SkinValueReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SkinValueReader reader{std::string(arv::fuzz::textOf(data, size))};
    std::string font;
    double number = 0;
    bool pulse = false;
    reader.readText(font);
    reader.readNumber(number);
    for (int colour = 0; colour < 3; ++colour) {
        reader.readNumber(number);
    }
    reader.readInteger(number);
    reader.readFlag(pulse);
    return 0;
}
