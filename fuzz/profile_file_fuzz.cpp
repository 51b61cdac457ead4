// Profile files: sections, keys, quotes and line ends, read back, written and read again.
#include "fuzz/fuzz_input.h"
#include "shared/profile_file.h"
#include "shared/profile_values.h"

using namespace arv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ProfileFile profile{std::string(fuzz::textOf(data, size))};
    // Empty section and key names are tried alongside real ones, and each value read goes through
    // every number and flag parser.
    for (const char* section : {"Arvello", "Keys", "BookKeeping", ""}) {
        for (const char* key : {"xres", "uIup", "CurrentSkin", ""}) {
            const std::string value = profile.read(section, key, "0");
            parseWholeNumber(value);
            parseFlag(value);
            isNumber(value);
            formatNumber(parseNumber(value));
        }
    }
    // One write replaces a key that may already exist and one adds a new section; the rewritten
    // text is then parsed again and the new key read back from it.
    profile.write("Arvello", "xres", "640");
    profile.write("New Section", "key", "value");
    ProfileFile again(profile.text());
    again.read("New Section", "key");
    return 0;
}
