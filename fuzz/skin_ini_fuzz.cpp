// skin.ini's values read in the order the skin reads them: rectangles, flags, texts.
#include "frontend/presentation/skin_values.h"
#include "fuzz/fuzz_input.h"

using arv::frontend::SkinValueReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SkinValueReader reader{std::string(arv::fuzz::textOf(data, size))};
    double number = 0;
    bool flag = false;
    std::string text;
    // Four boxes of four values and a flag, then the list area, its columns and style.
    for (int value = 0; value < 20; ++value) {
        value % 5 == 4 ? reader.readFlag(flag) : reader.readNumber(number);
    }
    while (!reader.failed()) {
        reader.readNumber(number);
        reader.readInteger(number);
        reader.readText(text);
        reader.readFlag(flag);
    }
    return 0;
}
