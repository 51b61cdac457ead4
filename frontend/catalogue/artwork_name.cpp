// The name a row's pictures, videos and cabinet models are filed under.
#include "frontend/catalogue/artwork_name.h"

#include "common/paths.h"

namespace arv::frontend {

std::string artworkNameOf(std::string_view emulator, std::string_view name) {
    return emulator == "Custom" ? fileNameOf(name) : std::string(name);
}

} // namespace arv::frontend
