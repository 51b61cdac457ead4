// `runMameListings`: MAME writes its game listings into the generator folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "shared/shell_and_wait.h"

namespace arv::generator {

inline constexpr std::string_view kListInfoFile = "listinfo.dat";
inline constexpr std::string_view kListDetailsFile = "listdetails.dat";
inline constexpr std::string_view kListXmlFile = "listxml.xml";

enum class MameListingFormat {
    ClrMamePro, // listinfo.dat with listdetails.dat beside it
    Xml,        // listxml.xml from a MAME that no longer gives the ClrMamePro listing
};

// Reads the MAME configuration and runs MAME in its folder with "-li", then "-listdetails",
// each awaited, their output going straight into the generator folder. When that gives no
// usable ClrMamePro listing, runs "-listxml" the same way. The format of the listing to
// parse, or nullopt with `error` when there is none.
std::optional<MameListingFormat> runMameListings(FileSystem& fs, ProcessRunner& runner,
                                                 std::string_view generatorFolder,
                                                 std::string* error = nullptr);

} // namespace arv::generator
