// arvello.ini as the front end reads it at start: settings, book-keeping, keys and pad.
#include "frontend/state/key_bindings.h"
#include "frontend/state/settings.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/memory_file_system.h"
#include "tests/support/fake_media_player.h"

using namespace arv;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string appDir = "/app/";
    fuzz::MemoryFileSystem fs;
    // The input is the only file in the memory file system, so openCfg, getKeys and GetJoyKeys
    // each find this text or nothing.
    fs.put(frontend::settingsFilePath(appDir), fuzz::textOf(data, size));
    frontend::Settings settings;
    frontend::OpenINI(fs, appDir, settings);
    frontend::BookKeeping bookKeeping;
    // The fake players take whatever the book-keeping read hands to the sound effects and the
    // music, without playing anything.
    test::FakeMediaPlayer effects;
    test::FakeMediaPlayer music;
    frontend::openCfg(fs, appDir, bookKeeping, effects, music);
    frontend::KeyBindings keys;
    frontend::getKeys(fs, appDir, keys);
    frontend::GetJoyKeys(fs, appDir, keys);
    return 0;
}
