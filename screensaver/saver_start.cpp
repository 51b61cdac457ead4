// How the screensaver was asked to run: the command line convention of system screensavers,
// and the X screensaver's convention of naming the window to draw in.
#include "screensaver/saver_start.h"

#include <cerrno>
#include <cstdlib>

#include "shared/profile_values.h"

namespace arv::screensaver {

namespace {

std::string wholeCommandLine(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        line += (line.empty() ? "" : " ") + argument;
    }
    return line;
}

// Window ids are written in decimal or, by screen saver daemons, as "0x…".
std::optional<std::uint64_t> windowFromVariable(const char* value) {
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    char* end = nullptr;
    errno = 0;
    const unsigned long long window = std::strtoull(value, &end, 0);
    if (errno != 0 || *end != '\0' || window == 0) {
        return std::nullopt;
    }
    return window;
}

// The number after the first three characters; there is no window 0, so a missing or
// unreadable number names none.
SaverStart preview(std::string_view line) {
    const long long window = line.size() > 3 ? parseWholeNumber(line.substr(3)) : 0;
    if (window <= 0) {
        return {SaverMode::Nothing, std::nullopt,
                "no window to preview in: \"" + std::string(line) + "\""};
    }
    return {SaverMode::Preview, static_cast<std::uint64_t>(window), {}};
}

} // namespace

SaverStart saverStartFor(const std::vector<std::string>& arguments, const char* windowVariable) {
    const std::string line = wholeCommandLine(arguments);
    const std::string_view start = std::string_view(line).substr(0, 2);
    if (start == "/p") {
        return preview(line);
    }
    if (start == "/c") {
        return {SaverMode::Settings, std::nullopt, {}};
    }
    if (start == "/a") {
        return {SaverMode::Nothing, std::nullopt, {}};
    }
    return {SaverMode::FullScreen, windowFromVariable(windowVariable), {}};
}

} // namespace arv::screensaver
