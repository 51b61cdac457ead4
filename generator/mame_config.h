// The two lines of the front end's MAME configuration the generator needs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace arv::generator {

struct MameConfig {
    std::string mameFolder; // the "path" value, ending in a separator; "" for the AppDir
    std::string mameExe;    // the "exe" value, relative to mameFolder or a full path
};

// The first line beginning with "path" and, from that line on, the first beginning with
// "exe"; each value is the text after the first "=" up to any second "=", trimmed. nullopt
// with `error` when either line or the exe value is missing, or the path line has no "=".
std::optional<MameConfig> readMameConfig(std::string_view text, std::string* error = nullptr);

// The command line that runs MAME with one option. An exe value may hold blanks ("Program
// Files"), so it is quoted to stay one argument unless it brings quotes of its own.
std::string mameCommandLine(const MameConfig& config, std::string_view option);

} // namespace arv::generator
