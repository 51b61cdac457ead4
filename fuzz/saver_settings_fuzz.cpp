// arvss.ini: the screensaver's folder line and picture interval.
#include "fuzz/fuzz_input.h"
#include "fuzz/memory_file_system.h"
#include "screensaver/saver_settings.h"

using namespace arv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string appDir = "/app/";
    fuzz::MemoryFileSystem fs;
    // The input becomes arvss.ini in the app folder, the only file in the memory file system.
    fs.put(appDir + "arvss.ini", fuzz::textOf(data, size));
    const auto settings = screensaver::readSaverSettings(fs, appDir);
    if (settings) {
        screensaver::dirsIniPath(*settings, appDir);
        // Whatever the interval line holds, the rotation interval made from it must not exceed
        // kLongestInterval; a larger value stops the fuzzer.
        if (settings->intervalLine && screensaver::rotationInterval(*settings->intervalLine) >
                                          screensaver::kLongestInterval) {
            __builtin_trap();
        }
    }
    return 0;
}
