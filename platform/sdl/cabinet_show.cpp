// Reads the 3D viewer's "show" command.
#include "platform/sdl/cabinet_show.h"

#include <charconv>
#include <vector>

namespace arv::sdl {

namespace {

// The thirteen fields of the "show" command.
constexpr std::size_t kShowFields = 13;

// Splits on every '|' and keeps empty fields, so n bars give n + 1 fields. Example: "a||b" gives
// "a", "", "b".
std::vector<std::string> fieldsOf(const std::string& command) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t bar; (bar = command.find('|', start)) != std::string::npos; start = bar + 1) {
        fields.push_back(command.substr(start, bar - start));
    }
    fields.push_back(command.substr(start));
    return fields;
}

// The folder ends in a separator as the browser writes it; one is added when it does not.
std::string joined(const std::string& folder, const std::string& file) {
    // A missing file name yields "" whatever the folder holds.
    if (file.empty()) {
        return "";
    }
    if (folder.empty() || folder.ends_with('\\') || folder.ends_with('/')) {
        return folder + file;
    }
    // Example: folder "C:\games" and file "x.glb" give "C:\games\x.glb".
    return folder + "\\" + file;
}

// The whole text must be a positive int. "", "0", "-5", "12px" and out-of-range values all give 0.
int number(const std::string& text) {
    int value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc{} && end == text.data() + text.size() && value > 0 ? value : 0;
}

} // namespace

std::optional<CabinetShow> parseShowCommand(const std::string& command) {
    const std::vector<std::string> fields = fieldsOf(command);
    // A command with the wrong field count, a verb other than "show" or an empty model name is
    // rejected.
    if (fields.size() != kShowFields || fields[0] != "show" || fields[1].empty()) {
        return std::nullopt;
    }
    return CabinetShow{
        .model = joined(fields[2], fields[1]),
        .marquee = joined(fields[4], fields[3]),
        .screenshot = joined(fields[6], fields[5]),
        .video = joined(fields[8], fields[7]),
        .backdrop = joined(fields[10], fields[9]),
        .width = number(fields[11]),
        .height = number(fields[12]),
    };
}

} // namespace arv::sdl
