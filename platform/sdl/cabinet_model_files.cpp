/*
 * Lets Assimp open only the files of one cabinet model. cabinetFormatOf picks the format from the
 * bytes, and the constructor turns it into a fixed model name inside the normalised folder. Open
 * serves that name from the bytes in memory, which the caller must keep alive while Assimp reads.
 * For glTF formats only, sideFile maps any other name to a path inside the folder, which is then
 * opened from disk for reading only.
 */
#include "platform/sdl/cabinet_model_files.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

#include <assimp/IOStream.hpp>
#include <assimp/MemoryIOWrapper.h>

namespace arv::sdl {

namespace fs = std::filesystem;

namespace {

// The extension tells Assimp which importer to try first.
const char* extensionOf(CabinetFormat format) {
    // With no default case, Obj and any value outside the enum both reach the ".obj" return below.
    switch (format) {
    case CabinetFormat::BinaryGltf:
        return ".glb";
    case CabinetFormat::Gltf:
        return ".gltf";
    case CabinetFormat::Obj:
        break;
    }
    return ".obj";
}

// Empty when lexically_relative found no relation between the paths, absolute when there was no
// folder to relate to, and any ".." part climbs out: "../other/x.bin" is refused.
bool leavesFolder(const fs::path& relative) {
    return relative.empty() || relative.is_absolute() ||
           std::any_of(relative.begin(), relative.end(),
                       [](const fs::path& part) { return part == ".."; });
}

} // namespace

// "glTF…" gives BinaryGltf; "  \n{" gives Gltf; empty or all-blank bytes find no character and
// fall to Obj.
CabinetFormat cabinetFormatOf(std::string_view bytes) {
    if (bytes.starts_with("glTF")) {
        return CabinetFormat::BinaryGltf;
    }
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    if (first != std::string_view::npos && bytes[first] == '{') {
        return CabinetFormat::Gltf;
    }
    return CabinetFormat::Obj;
}

// m_folder is declared before m_modelPath, so the name is built from the normalised folder:
// "cab/./m" with BinaryGltf gives "cab/m/cabinet.glb".
CabinetModelFiles::CabinetModelFiles(std::string_view bytes, const fs::path& folder,
                                     CabinetFormat format)
    : m_bytes(bytes), m_folder(folder.lexically_normal()),
      m_modelPath((m_folder / (std::string("cabinet") + extensionOf(format))).string()),
      m_sideFiles(format != CabinetFormat::Obj) {}

bool CabinetModelFiles::Exists(const char* file) const {
    // An exact string match, so Assimp must ask for the model by the very name modelPath() gives
    // it.
    if (file == m_modelPath) {
        return true;
    }
    std::error_code ignored;
    const std::optional<fs::path> side = sideFile(file);
    return side && fs::is_regular_file(*side, ignored);
}

Assimp::IOStream* CabinetModelFiles::Open(const char* file, const char* mode) {
    if (file == m_modelPath) {
        return new Assimp::MemoryIOStream(reinterpret_cast<const std::uint8_t*>(m_bytes.data()),
                                          m_bytes.size());
    }
    const std::optional<fs::path> side = sideFile(file);
    // Any mode with w, a or + gets null, so side files are only ever read.
    return side && std::string_view(mode).find_first_of("wa+") == std::string_view::npos
               ? m_disk.Open(side->c_str(), mode)
               : nullptr;
}

void CabinetModelFiles::Close(Assimp::IOStream* stream) {
    delete stream;
}

std::optional<fs::path> CabinetModelFiles::sideFile(const char* file) const {
    if (!m_sideFiles) {
        return std::nullopt;
    }
    const fs::path wanted = fs::path(file).lexically_normal();
    // With no folder (a model in the current folder) the name is checked as given, so an absolute
    // name is refused.
    const fs::path relative = m_folder.empty() ? wanted : wanted.lexically_relative(m_folder);
    if (leavesFolder(relative)) {
        return std::nullopt;
    }
    return m_folder / relative;
}

} // namespace arv::sdl
