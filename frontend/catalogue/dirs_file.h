// dirs.ini: the ROM folders, the artwork folders and the virtual-directory definitions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/catalogue/virtual_directory.h"

namespace arv::frontend {

inline constexpr const char* kDirsFileName = "dirs.ini";

// Every folder is absolute when the file wrote it relative (taken against the AppDir) and ends
// in a separator; an empty one is the separator alone.
struct DirsFile {
    std::vector<std::string> romPaths;
    std::string primaryArtworkDir;
    // The additional folders, then `primaryArtworkDir`.
    std::vector<std::string> artworkDirs;
    // At most kMaxDirectories, in file order.
    std::vector<DirectoryDefinition> directories;
    // How many definitions came after the last one kept.
    int directoriesLeftOut = 0;
};

// Parses the whole text. A file that lacks a required line or ends inside a definition gives
// nullopt and, in `error`, a message for the user naming the line that was expected.
std::optional<DirsFile> parseDirsFile(std::string_view text, std::string_view appDir,
                                      std::string* error = nullptr);

} // namespace arv::frontend
