// Small helpers of the installer's POSIX adapters: the system's reason for a failed call, a
// failure with its text, and the process's umask.
#pragma once

#include <cstring>
#include <string>

#include <sys/stat.h>

namespace arv::setup {

inline std::string systemReason(int code) {
    return std::strerror(code);
}

// Always false, so a failing step returns it: `return fail(error, "...")`.
inline bool fail(std::string* error, std::string text) {
    if (error != nullptr) {
        *error = std::move(text);
    }
    return false;
}

// The umask can only be read by setting it, so it is set back at once.
inline mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

} // namespace arv::setup
