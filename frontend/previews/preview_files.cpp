#include "frontend/previews/preview_files.h"

#include <array>

namespace arv::frontend {
namespace {

constexpr std::string_view kRealMedia = ".rm";
constexpr std::array<std::string_view, 5> kOtherContainers = {".mp4", ".mkv", ".webm", ".avi",
                                                              ".flv"};

bool exists(FileSystem& fs, const std::string& folder, std::string_view name) {
    return fs.fileExists(folder + std::string(name));
}

} // namespace

std::string findPreviewVideo(FileSystem& fs, const std::string& videoFolder,
                             std::string_view romName, std::string_view cloneOf) {
    for (std::string_view base : {romName, cloneOf}) {
        const std::string name = std::string(base) + std::string(kRealMedia);
        if (exists(fs, videoFolder, name)) {
            return name;
        }
    }
    for (std::string_view base : {romName, cloneOf}) {
        for (std::string_view extension : kOtherContainers) {
            const std::string name = std::string(base) + std::string(extension);
            if (exists(fs, videoFolder, name)) {
                return name;
            }
        }
    }
    return {};
}

std::string findOwnCabinet(FileSystem& fs, const std::string& modelFolder, std::string_view romName,
                           std::string_view cloneOf) {
    for (std::string_view base : {romName, cloneOf}) {
        const std::string name = std::string(base) + ".w3d";
        if (exists(fs, modelFolder, name)) {
            return name;
        }
    }
    return {};
}

CabinetPicture existingPicture(FileSystem& fs, const std::string& folder,
                               const std::string& fileName) {
    if (fileName.empty() || !exists(fs, folder, fileName)) {
        return {};
    }
    return {.fileName = fileName, .folder = folder};
}

} // namespace arv::frontend
