// The running program's own location, from the kernel's link to its executable.
#include "platform/own_executable.h"

#include <unistd.h>

#include "common/paths.h"

namespace arv {

std::string ownExecutablePath() {
    std::string buffer(256, '\0');
    while (true) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return {};
        }
        // readlink truncates silently, so a full buffer may hold only part of the path.
        if (static_cast<std::size_t>(length) < buffer.size()) {
            buffer.resize(static_cast<std::size_t>(length));
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string ownExecutableFolder() {
    return parentFolderOf(ownExecutablePath());
}

} // namespace arv
