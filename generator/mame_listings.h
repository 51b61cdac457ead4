// `runMameListings`: MAME writes its game listings into the generator folder.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "shared/shell_and_wait.h"

namespace arv::generator {

inline constexpr std::string_view kListInfoFile = "listinfo.dat";
inline constexpr std::string_view kListDetailsFile = "listdetails.dat";

enum class MameListingFormat {
    ClrMamePro, // listinfo.dat with listdetails.dat beside it
    Xml,        // the XML listing of a MAME that no longer gives the ClrMamePro one
};

// How the run got on with MAME.
enum class MameOutcome {
    Listed, // MAME gave its listing
    Absent, // MAME is not configured or not installed
    Failed, // MAME is there but gave no usable listing
};

struct MameListing {
    MameOutcome outcome = MameOutcome::Failed;
    MameListingFormat format = MameListingFormat::ClrMamePro; // when listed
    std::string problem;                                      // why absent or failed
    std::string note; // for the player: which listing was used, when it was not the first
};

inline constexpr const char* kXmlListingNote =
    "this MAME has no ClrMamePro listing (-li, -listdetails); its XML listing (-listxml) was used";

using OutputHandler = std::function<void(std::string_view)>;

// Reads the MAME configuration and runs MAME in its folder with "-li", then "-listdetails",
// each awaited, their output going straight into the generator folder. When that gives no
// usable ClrMamePro listing, runs "-listxml", whose output goes to `onXmlOutput` piece by
// piece while MAME writes it. `searchPath` is where a bare program name is looked for, as
// the runner looks for it.
MameListing runMameListings(FileSystem& fs, ProcessRunner& runner, std::string_view generatorFolder,
                            std::string_view searchPath, const OutputHandler& onXmlOutput);

} // namespace arv::generator
