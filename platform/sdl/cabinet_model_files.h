// The files Assimp may open while it reads a cabinet model: the model itself, served from the
// bytes already read, and for glTF the buffers it names, inside the model's folder. Nothing
// else: not an OBJ's material library (Assimp's reader of those dereferences a missing
// material on a crafted file, and when the library is missing it reads the model itself as
// one), nor a buffer elsewhere on the disk.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <assimp/DefaultIOSystem.h>
#include <assimp/IOSystem.hpp>

namespace arv::sdl {

enum class CabinetFormat { BinaryGltf, Gltf, Obj };

// By content: binary glTF by its magic, glTF by its JSON, anything else is read as OBJ.
CabinetFormat cabinetFormatOf(std::string_view bytes);

class CabinetModelFiles final : public Assimp::IOSystem {
public:
    // `folder` is the model file's folder; modelPath() is the name Assimp reads it by.
    CabinetModelFiles(std::string_view bytes, const std::filesystem::path& folder,
                      CabinetFormat format);

    const std::string& modelPath() const { return m_modelPath; }

    bool Exists(const char* file) const override;
    char getOsSeparator() const override { return '/'; }
    Assimp::IOStream* Open(const char* file, const char* mode = "rb") override;
    void Close(Assimp::IOStream* stream) override;

private:
    std::optional<std::filesystem::path> sideFile(const char* file) const;

    std::string_view m_bytes;
    std::filesystem::path m_folder;
    std::string m_modelPath;
    bool m_sideFiles;
    Assimp::DefaultIOSystem m_disk;
};

} // namespace arv::sdl
