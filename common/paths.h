// Building paths from the pieces the programs store ("\Arvello\", "list generator\").
#pragma once

#include <string>
#include <string_view>

namespace arv {

#ifdef _WIN32
inline constexpr char kHostSeparator = '\\';
#else
inline constexpr char kHostSeparator = '/';
#endif

bool isPathSeparator(char c);
bool endsWithSeparator(std::string_view path);

// `path` with the host separator added when it ends in neither separator ("add \ when it
// does not end in one"). An empty path stays empty.
std::string withTrailingSeparator(std::string_view path);

// Joins a folder and a name with exactly one separator between them; a separator already
// at the end of `folder` or the start of `name` is kept rather than doubled.
std::string joinPath(std::string_view folder, std::string_view name);

// True for "/x", "\\x" and "C:\\x": paths that mean the same whatever the current folder.
bool isAbsolutePath(std::string_view path);

// `path` taken relative to `base` unless it is already absolute. Settings files hold paths
// relative to the AppDir, and the current folder changes with every launch.
std::string resolvedAgainst(std::string_view base, std::string_view path);

// The folder part of a path, including its final separator ("" when there is none).
std::string parentFolderOf(std::string_view path);
// The part after the last separator.
std::string fileNameOf(std::string_view path);

// True when `name`, put after a folder, names something inside that folder: it holds no
// separator and no drive colon, and is not "..". Names from outside (set, emulator and skin
// names) must pass before they become part of a file name.
bool staysInFolder(std::string_view name);

} // namespace arv
