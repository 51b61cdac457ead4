// Whether there is a MAME to ask for its listing: configured in the front end's mame.cfg,
// with its folder and its program there. A cabinet without one still gets a list.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "generator/mame_config.h"
#include "platform/file_system.h"

namespace arv::generator {

// Reads the configuration and makes the MAME folder current, where MAME is then run. The
// configuration, or nullopt with `problem` saying that MAME is not configured or not
// installed. The program is looked for as the runner looks for it: in the MAME folder, and
// along `searchPath` when the exe value is a bare name.
std::optional<MameConfig> findMame(FileSystem& fs, std::string_view generatorFolder,
                                   std::string_view searchPath, std::string* problem);

} // namespace arv::generator
