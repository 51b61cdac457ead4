// The files a preview plays or dresses the cabinet with, found by existence tests only.
#include "frontend/previews/preview_files.h"

#include <array>

#include "common/paths.h"

namespace arv::frontend {
namespace {

// Every ".rm" candidate is tried before any other container.
constexpr std::string_view kRealMedia = ".rm";
constexpr std::array<std::string_view, 5> kOtherContainers = {".mp4", ".mkv", ".webm", ".avi",
                                                              ".flv"};

// A set name that leads out of the folder is never probed.
bool exists(FileSystem& fs, const std::string& folder, std::string_view base,
            std::string_view extension) {
    // The folder is joined without adding a separator, so callers pass one that ends in it.
    return staysInFolder(base) &&
           fs.fileExists(folder + std::string(base) + std::string(extension));
}

} // namespace

std::string findPreviewVideo(FileSystem& fs, const std::string& videoFolder,
                             std::string_view romName, std::string_view cloneOf) {
    for (std::string_view base : {romName, cloneOf}) {
        if (exists(fs, videoFolder, base, kRealMedia)) {
            return std::string(base) + std::string(kRealMedia);
        }
    }
    // Each name tries all five containers in their listed order before the next name is tried:
    // "rom.mkv" wins over "clone.mp4".
    for (std::string_view base : {romName, cloneOf}) {
        for (std::string_view extension : kOtherContainers) {
            if (exists(fs, videoFolder, base, extension)) {
                return std::string(base) + std::string(extension);
            }
        }
    }
    // Neither name has a file in any of the containers.
    return {};
}

std::string findOwnCabinet(FileSystem& fs, const std::string& modelFolder, std::string_view romName,
                           std::string_view cloneOf) {
    for (std::string_view base : {romName, cloneOf}) {
        // Only ".w3d" models are looked for, the game's before its parent's.
        if (exists(fs, modelFolder, base, ".w3d")) {
            return std::string(base) + ".w3d";
        }
    }
    return {};
}

CabinetPicture existingPicture(FileSystem& fs, const std::string& folder,
                               const std::string& fileName) {
    // The empty extension probes the file name as given; an empty name is never probed.
    if (fileName.empty() || !exists(fs, folder, fileName, "")) {
        return {};
    }
    return {.fileName = fileName, .folder = folder};
}

} // namespace arv::frontend
