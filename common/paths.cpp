// Building paths from the pieces the programs store ("\Arvello\", "list generator\").
#include "common/paths.h"

namespace arv {

// Both separators count on every host, since stored pieces such as "\Arvello\" use backslashes.
bool isPathSeparator(char c) {
    return c == '\\' || c == '/';
}

bool endsWithSeparator(std::string_view path) {
    return !path.empty() && isPathSeparator(path.back());
}

std::string withTrailingSeparator(std::string_view path) {
    std::string result(path);
    // A path already ending in either separator is left alone. On a POSIX host "art\" stays "art\"
    // rather than becoming "art\/".
    if (!result.empty() && !endsWithSeparator(result)) {
        result += kHostSeparator;
    }
    return result;
}

std::string joinPath(std::string_view folder, std::string_view name) {
    // An empty folder gives the name unchanged, with no separator put before it.
    if (folder.empty()) {
        return std::string(name);
    }
    // The folder's own trailing separator is dropped so the name's leading one is not doubled:
    // "roms/" and "/x" give "roms/x".
    if (!name.empty() && isPathSeparator(name.front())) {
        std::string result(folder);
        if (endsWithSeparator(result)) {
            result.pop_back();
        }
        return result + std::string(name);
    }
    return withTrailingSeparator(folder) + std::string(name);
}

bool isAbsolutePath(std::string_view path) {
    if (!path.empty() && isPathSeparator(path.front())) {
        return true;
    }
    // A drive letter counts on every host, and so does "C:x", which has no separator after the
    // colon.
    const bool driveLetter =
        path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return driveLetter;
}

std::string resolvedAgainst(std::string_view base, std::string_view path) {
    // An empty path stays empty rather than turning into `base`.
    if (path.empty() || isAbsolutePath(path)) {
        return std::string(path);
    }
    return joinPath(base, path);
}

std::string parentFolderOf(std::string_view path) {
    const auto last = path.find_last_of("\\/");
    // The final separator is kept: "a/b.png" gives "a/".
    return last == std::string_view::npos ? std::string() : std::string(path.substr(0, last + 1));
}

std::string fileNameOf(std::string_view path) {
    const auto last = path.find_last_of("\\/");
    return std::string(last == std::string_view::npos ? path : path.substr(last + 1));
}

bool staysInFolder(std::string_view name) {
    // Only ".." itself is refused; "..x" passes because it holds no separator or colon.
    return name.find_first_of("\\/:") == std::string_view::npos && name != "..";
}

} // namespace arv
