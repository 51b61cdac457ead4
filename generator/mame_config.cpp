// The configuration is the front end's cfgs\mame.cfg, read by key rather than by position.
#include "generator/mame_config.h"

#include <cstddef>
#include <vector>

#include "common/paths.h"
#include "common/text_compare.h"
#include "shared/text_lines.h"

namespace arv::generator {

namespace {

// The value is the text between the first and any second "=", trimmed: "exe = mame.exe" gives
// "mame.exe" and "path=a=b" gives "a"; no "=" or nothing left after trimming gives nullopt.
std::optional<std::string> valueOf(std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view value = line.substr(equals + 1);
    value = value.substr(0, value.find('='));
    value = trimSpaces(value);
    if (value.empty()) {
        return std::nullopt;
    }
    return std::string(value);
}

// Matching is by prefix and case-sensitive, so a line such as "pathname=x" also counts as the path
// line; only the first match from `from` on is returned.
std::optional<std::size_t> findLine(const std::vector<std::string_view>& lines, std::size_t from,
                                    std::string_view prefix) {
    for (std::size_t index = from; index < lines.size(); ++index) {
        if (lines[index].starts_with(prefix)) {
            return index;
        }
    }
    return std::nullopt;
}

void setError(std::string* error, const char* text) {
    if (error != nullptr) {
        *error = text;
    }
}

} // namespace

std::optional<MameConfig> readMameConfig(std::string_view text, std::string* error) {
    const std::vector<std::string_view> lines = splitTextLines(text);
    const auto pathLine = findLine(lines, 0, "path");
    // "path=" with nothing after it: MAME is found by its exe value alone and runs in the
    // AppDir, as an installed release has it wherever it was installed.
    const bool pathEmpty = pathLine && lines[*pathLine].find('=') != std::string_view::npos &&
                           !valueOf(lines[*pathLine]);
    // A missing path line, or one with no "=", fails; "path=" with a blank value passes with no
    // path.
    const auto path = pathLine ? valueOf(lines[*pathLine]) : std::nullopt;
    if (!path && !pathEmpty) {
        setError(error, "mame.cfg has no path line with a value");
        return std::nullopt;
    }
    // The exe line is looked for from the path line on, so an exe line above it is ignored;
    // *pathLine is set here because both path and pathEmpty need the line.
    const auto exeLine = findLine(lines, *pathLine, "exe");
    const auto exe = exeLine ? valueOf(lines[*exeLine]) : std::nullopt;
    if (!exe) {
        setError(error, "mame.cfg has no exe line with a value after its path line");
        return std::nullopt;
    }
    // A given path gets a trailing separator; an empty one stays "" for findMame to fill in.
    return MameConfig{path ? withTrailingSeparator(*path) : std::string(), *exe};
}

std::string mameCommandLine(const MameConfig& config, std::string_view option) {
    const std::string& exe = config.mameExe;
    // The exe is quoted unless it already holds any quote: "mame.exe" with "-li" gives
    // "\"mame.exe\" -li", and an empty option leaves a trailing space.
    const std::string program = exe.find('"') == std::string::npos ? "\"" + exe + "\"" : exe;
    return program + " " + std::string(option);
}

} // namespace arv::generator
