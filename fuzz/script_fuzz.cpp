// The --script file: every line read before the program runs.
#include "fuzz/fuzz_input.h"
#include "platform/ui/script_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    arv::ui::ScriptDriver::fromText(arv::fuzz::textOf(data, size), {}, &error);
    return 0;
}
