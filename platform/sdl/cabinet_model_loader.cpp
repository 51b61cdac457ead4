// Reads a cabinet model with Assimp into the viewer's meshes.
#include "platform/sdl/cabinet_model_loader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include <SDL.h>
#include <assimp/BaseImporter.h>
#include <assimp/Importer.hpp>
#include <assimp/importerdesc.h>
#include <assimp/material.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include "platform/sdl/cabinet_model_files.h"
#include "platform/sdl/cabinet_texture.h"
#include "platform/sdl/checked_picture_load.h"

namespace arv::sdl {

namespace {

// Points and lines that SortByPType splits out are dropped through AI_CONFIG_PP_SBP_REMOVE, set
// before reading; GenNormals fills in meshes that have no normals.
constexpr unsigned kPostProcessing = aiProcess_Triangulate | aiProcess_SortByPType |
                                     aiProcess_GenNormals | aiProcess_ValidateDataStructure;

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::uint32_t argb(const aiColor4D& colour) {
    const auto channel = [](float value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
    };
    return (channel(colour.a) << 24) | (channel(colour.r) << 16) | (channel(colour.g) << 8) |
           channel(colour.b);
}

std::shared_ptr<const CabinetTexture> embeddedTexture(const aiTexture& texture) {
    // A height of zero marks a compressed image of mWidth bytes, which loadCheckedPicture decodes;
    // otherwise the texels are raw, mWidth by mHeight, and are packed into ARGB words.
    if (texture.mHeight == 0) {
        return textureFromSurface(loadCheckedPicture(
            texture.pcData, static_cast<int>(texture.mWidth), texture.mFilename.C_Str()));
    }
    auto raw = std::make_shared<CabinetTexture>();
    raw->width = static_cast<int>(texture.mWidth);
    raw->height = static_cast<int>(texture.mHeight);
    raw->pixels.reserve(static_cast<std::size_t>(texture.mWidth) * texture.mHeight);
    for (unsigned index = 0; index < texture.mWidth * texture.mHeight; ++index) {
        const aiTexel& texel = texture.pcData[index];
        raw->pixels.push_back((std::uint32_t{texel.a} << 24) | (std::uint32_t{texel.r} << 16) |
                              (std::uint32_t{texel.g} << 8) | texel.b);
    }
    return raw;
}

// Walks the node tree from the root into one flat model in model space, collecting bounds and
// sharing decoded textures by path. read moves the model out, so each reader serves one call.
class SceneReader {
public:
    SceneReader(const aiScene& scene, std::filesystem::path folder)
        : m_scene(scene), m_folder(std::move(folder)) {}

    CabinetModel read() {
        readNode(*m_scene.mRootNode, aiMatrix4x4{});
        return std::move(m_model);
    }

private:
    void readNode(const aiNode& node, const aiMatrix4x4& parent) {
        // The root starts from the identity matrix. A mesh named by several nodes is read once for
        // each of them, each copy with that node's transform.
        const aiMatrix4x4 transform = parent * node.mTransformation;
        for (unsigned index = 0; index < node.mNumMeshes; ++index) {
            readMesh(*m_scene.mMeshes[node.mMeshes[index]], node.mName.C_Str(), transform);
        }
        for (unsigned index = 0; index < node.mNumChildren; ++index) {
            readNode(*node.mChildren[index], transform);
        }
    }

    void readMesh(const aiMesh& source, const std::string& nodeName, const aiMatrix4x4& transform) {
        // After SortByPType a mesh marked as holding triangles holds nothing else; meshes of
        // points or lines only, or with no vertices, are skipped.
        if (!(source.mPrimitiveTypes & aiPrimitiveType_TRIANGLE) || source.mNumVertices == 0) {
            return;
        }
        const aiMaterial* material = m_scene.mMaterials[source.mMaterialIndex];
        CabinetMesh mesh;
        // Node, mesh and material names are joined, as in "Cab/Mesh1/marquee_mat", so a keyword in
        // any of the three decides the surface.
        mesh.name = nodeName + "/" + source.mName.C_Str() + "/" + material->GetName().C_Str();
        mesh.surface = surfaceNamed(mesh.name);
        readMaterial(*material, mesh);
        // The inverse transpose keeps normals perpendicular to their faces under non-uniform
        // scaling; each normal is normalised again afterwards.
        aiMatrix3x3 normalMatrix(transform);
        normalMatrix.Inverse().Transpose();
        mesh.vertices.reserve(source.mNumVertices);
        for (unsigned index = 0; index < source.mNumVertices; ++index) {
            const aiVector3D position = transform * source.mVertices[index];
            aiVector3D normal =
                source.mNormals ? normalMatrix * source.mNormals[index] : aiVector3D(0, 0, 1);
            normal.NormalizeSafe();
            CabinetVertex vertex;
            vertex.position = {position.x, position.y, position.z};
            vertex.normal = {normal.x, normal.y, normal.z};
            // Only the first UV channel is used; without it the UV stays (0, 0).
            if (source.mTextureCoords[0]) {
                vertex.uv = {source.mTextureCoords[0][index].x, source.mTextureCoords[0][index].y};
            }
            include(vertex.position);
            mesh.vertices.push_back(vertex);
        }
        mesh.indices.reserve(static_cast<std::size_t>(source.mNumFaces) * 3);
        for (unsigned face = 0; face < source.mNumFaces; ++face) {
            // Faces that are not triangles after triangulation are left out of the index list.
            if (source.mFaces[face].mNumIndices == 3) {
                const unsigned* corners = source.mFaces[face].mIndices;
                mesh.indices.insert(mesh.indices.end(), corners, corners + 3);
            }
        }
        m_model.meshes.push_back(std::move(mesh));
    }

    void readMaterial(const aiMaterial& material, CabinetMesh& mesh) {
        aiColor4D colour;
        // The base colour is preferred over the diffuse one, and alpha is forced opaque whichever
        // is found.
        if (material.Get(AI_MATKEY_BASE_COLOR, colour) == aiReturn_SUCCESS ||
            material.Get(AI_MATKEY_COLOR_DIFFUSE, colour) == aiReturn_SUCCESS) {
            mesh.colour = argb(colour) | 0xFF000000u;
        }
        aiString path;
        if (material.GetTexture(aiTextureType_BASE_COLOR, 0, &path) == aiReturn_SUCCESS ||
            material.GetTexture(aiTextureType_DIFFUSE, 0, &path) == aiReturn_SUCCESS) {
            mesh.texture = texture(path.C_Str());
        }
    }

    // Failed loads are cached as null as well, so a path that cannot be decoded is tried only
    // once.
    std::shared_ptr<const CabinetTexture> texture(const std::string& path) {
        const auto known = m_textures.find(path);
        if (known != m_textures.end()) {
            return known->second;
        }
        std::shared_ptr<const CabinetTexture> decoded;
        // Names that the scene resolves to an embedded texture come from the file itself; any
        // other name is taken relative to the model's folder.
        if (const aiTexture* embedded = m_scene.GetEmbeddedTexture(path.c_str())) {
            decoded = embeddedTexture(*embedded);
        } else {
            decoded = loadTexture((m_folder / path).string());
        }
        m_textures[path] = decoded;
        return decoded;
    }

    // The first vertex sets both corners; later vertices widen them axis by axis. With no vertex
    // at all, both corners stay at zero.
    void include(const std::array<float, 3>& position) {
        if (m_empty) {
            m_model.boundsMin = m_model.boundsMax = position;
            m_empty = false;
            return;
        }
        for (std::size_t axis = 0; axis < 3; ++axis) {
            m_model.boundsMin[axis] = std::min(m_model.boundsMin[axis], position[axis]);
            m_model.boundsMax[axis] = std::max(m_model.boundsMax[axis], position[axis]);
        }
    }

    const aiScene& m_scene;
    std::filesystem::path m_folder;
    CabinetModel m_model;
    bool m_empty = true;
    std::map<std::string, std::shared_ptr<const CabinetTexture>> m_textures;
};

// The size check turns away missing, empty and oversized files before any byte is read. Comparing
// the count read against that size catches a read that failed or a file that changed in between.
std::optional<std::vector<char>> readBytes(const std::string& hostPath, std::string* error) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(hostPath, failure);
    if (failure) {
        *error = "cannot read " + hostPath + ": " + failure.message();
        return std::nullopt;
    }
    if (size == 0 || size > kMaxCabinetFileBytes) {
        *error = hostPath + (size == 0 ? " is empty" : " is too large");
        return std::nullopt;
    }
    std::ifstream file(hostPath, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    if (bytes.size() != size) {
        *error = "cannot read " + hostPath;
        return std::nullopt;
    }
    return bytes;
}

// Assimp's rarely used importers have faults a crafted file reaches (the OpenGEX one reads past
// its buffer), so a cabinet is read only by the importers of the formats cabinets come in.
bool isCabinetImporter(std::string_view name) {
    return name == "glTF2 Importer" || name == "glTF Importer" ||
           name == "Wavefront Object Importer";
}

void keepCabinetImporters(Assimp::Importer& importer) {
    // Counting down keeps the indices still to be visited valid as importers are unregistered.
    for (std::size_t index = importer.GetImporterCount(); index-- > 0;) {
        if (!isCabinetImporter(importer.GetImporterInfo(index)->mName)) {
            // Unregistering hands the importer back to us.
            std::unique_ptr<Assimp::BaseImporter> unused(importer.GetImporter(index));
            importer.UnregisterLoader(unused.get());
        }
    }
}

// Faces are counted before triangulation, so a polygon counts once here. The triangle count is
// therefore checked again after post-processing.
std::size_t faceCount(const aiScene& scene) {
    std::size_t count = 0;
    for (unsigned index = 0; index < scene.mNumMeshes; ++index) {
        count += scene.mMeshes[index]->mNumFaces;
    }
    return count;
}

} // namespace

// The first keyword found wins, and any substring counts: "side_marquee" gives Marquee,
// "screen_side" gives Screen, and "inside" gives Side.
CabinetSurface surfaceNamed(const std::string& name) {
    const std::string lower = lowerCase(name);
    if (lower.find("marquee") != std::string::npos) {
        return CabinetSurface::Marquee;
    }
    if (lower.find("screen") != std::string::npos) {
        return CabinetSurface::Screen;
    }
    if (lower.find("side") != std::string::npos) {
        return CabinetSurface::Side;
    }
    if (lower.find("control") != std::string::npos) {
        return CabinetSurface::ControlPanel;
    }
    return CabinetSurface::Body;
}

std::optional<CabinetModel> loadCabinetModel(const std::string& hostPath, std::string* error) {
    std::string ignored;
    // A null error pointer is redirected to a local string, so every later write through it is
    // valid.
    error = error ? error : &ignored;
    const std::optional<std::vector<char>> bytes = readBytes(hostPath, error);
    if (!bytes) {
        return std::nullopt;
    }
    // The vector lives until readCabinetModel returns, covering the view of the bytes that
    // CabinetModelFiles holds.
    return readCabinetModel(std::string_view(bytes->data(), bytes->size()), hostPath, error);
}

std::optional<CabinetModel> readCabinetModel(std::string_view bytes, const std::string& hostPath,
                                             std::string* error) {
    std::string ignored;
    error = error ? error : &ignored;
    Assimp::Importer importer;
    keepCabinetImporters(importer);
    importer.SetPropertyInteger(AI_CONFIG_PP_SBP_REMOVE,
                                aiPrimitiveType_POINT | aiPrimitiveType_LINE);
    // The importer owns its file system.
    auto* files = new CabinetModelFiles(bytes, std::filesystem::path(hostPath).parent_path(),
                                        cabinetFormatOf(bytes));
    importer.SetIOHandler(files);
    // Read with no flags, so no post-processing runs until the face count has passed.
    const aiScene* scene = importer.ReadFile(files->modelPath(), 0);
    if (!scene || !scene->mRootNode) {
        *error = hostPath + ": " + importer.GetErrorString();
        return std::nullopt;
    }
    // Counted before the post-processing, which would spend seconds on a huge model.
    if (faceCount(*scene) > kMaxCabinetTriangles) {
        *error = hostPath + " has more than " + std::to_string(kMaxCabinetTriangles) + " triangles";
        return std::nullopt;
    }
    // Can return null when the validation step rejects the scene.
    scene = importer.ApplyPostProcessing(kPostProcessing);
    if (!scene) {
        *error = hostPath + ": " + importer.GetErrorString();
        return std::nullopt;
    }
    CabinetModel model = SceneReader(*scene, std::filesystem::path(hostPath).parent_path()).read();
    // Zero when every mesh was skipped, for example a model of lines only. The upper bound is
    // checked again because a polygon counted once may have become several triangles.
    if (model.triangleCount() == 0 || model.triangleCount() > kMaxCabinetTriangles) {
        *error = hostPath +
                 (model.triangleCount() == 0 ? " holds no triangles" : " has too many triangles");
        return std::nullopt;
    }
    return model;
}

} // namespace arv::sdl
