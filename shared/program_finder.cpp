// Finds the program a command line names: the current folder first, then the search path,
// with names matched without regard to case.
#include "shared/program_finder.h"

#include <array>
#include <utility>
#include <vector>

#include "common/paths.h"
#include "common/text_compare.h"

namespace arv {

namespace {

// Desktop command lines name programs with these; the POSIX builds carry no suffix.
constexpr std::array<std::string_view, 3> kDroppableSuffixes = {".exe", ".scr", ".bat"};

bool hasFolder(std::string_view name) {
    return name.find_first_of("\\/") != std::string_view::npos;
}

std::vector<std::string> splitSearchPath(std::string_view searchPath) {
    std::vector<std::string> folders;
    while (!searchPath.empty()) {
        const auto colon = searchPath.find(':');
        const auto folder = searchPath.substr(0, colon);
        if (!folder.empty()) {
            folders.emplace_back(folder);
        }
        searchPath =
            colon == std::string_view::npos ? std::string_view() : searchPath.substr(colon + 1);
    }
    return folders;
}

// A name with a folder is looked for only where it points; an absolute one needs no base.
std::vector<std::string> foldersToSearch(FileSystem& fs, std::string_view name,
                                         std::string_view searchPath) {
    if (hasFolder(name)) {
        return {isPathSeparator(name.front()) ? std::string() : fs.currentDirectory()};
    }
    std::vector<std::string> folders{fs.currentDirectory()};
    for (auto& folder : splitSearchPath(searchPath)) {
        folders.push_back(std::move(folder));
    }
    return folders;
}

// The first executable match; a file that matches but cannot be run is remembered in
// `unrunnable`, so the caller can tell a missing program from one that cannot start.
std::optional<std::string> findIn(FileSystem& fs, const std::vector<std::string>& folders,
                                  std::string_view name, bool& unrunnable) {
    for (const auto& folder : folders) {
        std::string candidate = fs.resolve(joinPath(folder, name));
        if (!fs.fileExists(candidate)) {
            continue;
        }
        if (fs.isExecutable(candidate)) {
            return candidate;
        }
        unrunnable = true;
    }
    return std::nullopt;
}

std::optional<std::string_view> withoutDroppableSuffix(std::string_view name) {
    for (const auto suffix : kDroppableSuffixes) {
        if (name.size() > suffix.size() && endsWithIgnoreCase(name, suffix)) {
            return name.substr(0, name.size() - suffix.size());
        }
    }
    return std::nullopt;
}

} // namespace

ProgramLookup lookUpProgram(FileSystem& fs, std::string_view name, std::string_view searchPath) {
    if (name.empty()) {
        return {std::nullopt, kProgramNotFound};
    }
    const auto folders = foldersToSearch(fs, name, searchPath);
    bool unrunnable = false;
    auto found = findIn(fs, folders, name, unrunnable);
    if (!found) {
        if (const auto stripped = withoutDroppableSuffix(name)) {
            found = findIn(fs, folders, *stripped, unrunnable);
        }
    }
    if (found) {
        return {std::move(found), {}};
    }
    return {std::nullopt, unrunnable ? kProgramNotExecutable : kProgramNotFound};
}

std::optional<std::string> findProgram(FileSystem& fs, std::string_view name,
                                       std::string_view searchPath) {
    return lookUpProgram(fs, name, searchPath).program;
}

} // namespace arv
