// Numbers written as a desktop program writes them on their own, with a blank standing for
// the plus sign: the form of the cache file names and of the rescan's progress text.
#pragma once

#include <string>

namespace arv::frontend {

inline std::string signedNumberText(int number) {
    return (number < 0 ? "" : " ") + std::to_string(number);
}

} // namespace arv::frontend
