// The demo's text files: settings, directories, emulator files, the skin's layout, scheme and
// playlist, the information texts, categories, custom programs and the ROM placeholders.
#pragma once

#include <string>
#include <vector>

#include "demo/demo_layout.h"

namespace arv::demo {

struct DemoSetup {
    std::string appDir;      // absolute, ending in "/"
    std::string mameProgram; // the MAME program mame.cfg names
    std::string mameOptions; // added after the demo's own MAME options
    bool mameInstalled = true;
};

bool writeSkinTexts(const std::string& skinFolder, const std::vector<std::string>& music);
// The skin's skin.ini from its design.
bool writeSkinLayout(const std::string& skinFolder, const SkinDesign& design);
// `music` names the skin's pieces of music; the Music Box program plays the first.
bool writeAppDirTexts(const DemoSetup& setup, const std::vector<std::string>& music);

} // namespace arv::demo
