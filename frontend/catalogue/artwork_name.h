// The name a row's pictures, videos and cabinet models are filed under.
#pragma once

#include <string>
#include <string_view>

namespace arv::frontend {

// A "Custom" row names its program by path; its artwork goes by the program's file name, as
// every other row's goes by its set name. Whether that name stays in its folder is still for
// the caller to check.
std::string artworkNameOf(std::string_view emulator, std::string_view name);

} // namespace arv::frontend
