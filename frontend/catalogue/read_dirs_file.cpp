/*
 * Reads dirs.ini from the AppDir and hands its text to parseDirsFile. A parsed file with more
 * directories than kMaxDirectories is still returned, and the surplus is only reported on standard
 * error.
 */
#include "frontend/catalogue/read_dirs_file.h"

#include <iostream>

#include "common/paths.h"
#include "frontend/catalogue/rescan_texts.h"

namespace arv::frontend {

std::optional<DirsFile> readDirsFile(FileSystem& fs, const std::string& appDir,
                                     std::string* error) {
    const auto text = fs.readFile(joinPath(appDir, kDirsFileName));
    *error = kDirsMissingMessage;
    std::optional<DirsFile> file;
    if (text) {
        file = parseDirsFile(*text, appDir, error);
    }
    if (file && file->directoriesLeftOut > 0) {
        std::cerr << "Arvello: dirs.ini defines " << file->directoriesLeftOut
                  << " directories more than the " << kMaxDirectories
                  << " the front end keeps; they are left out\n"
                  << std::flush;
    }
    return file;
}

} // namespace arv::frontend
