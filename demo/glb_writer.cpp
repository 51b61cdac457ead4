// Binary glTF: a 12-byte header, a JSON chunk describing the scene and a binary chunk with
// the vertex and index data, each chunk padded to four bytes.
#include "demo/glb_writer.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace arv::demo {

namespace {

constexpr std::uint32_t kMagic = 0x46546C67;     // "glTF"
constexpr std::uint32_t kJsonChunk = 0x4E4F534A; // "JSON"
constexpr std::uint32_t kBinChunk = 0x004E4942;  // "BIN\0"
constexpr int kFloat = 5126;
constexpr int kUnsignedInt = 5125;
constexpr int kArrayBuffer = 34962;
constexpr int kElementArrayBuffer = 34963;

// Copies raw bytes as they lie in memory, so floats and indices keep the host's byte order, while
// the header words go through appendWord.
void append(std::string& bytes, const void* data, std::size_t size) {
    bytes.append(static_cast<const char*>(data), size);
}

// Writes the least significant byte first on any host, e.g. 0x12345678 becomes the bytes 78 56 34
// 12.
void appendWord(std::string& bytes, std::uint32_t word) {
    const unsigned char little[4] = {static_cast<unsigned char>(word & 0xFF),
                                     static_cast<unsigned char>((word >> 8) & 0xFF),
                                     static_cast<unsigned char>((word >> 16) & 0xFF),
                                     static_cast<unsigned char>((word >> 24) & 0xFF)};
    append(bytes, little, 4);
}

// Grows the text until its length is a multiple of four, and leaves an aligned text alone. The
// JSON chunk is padded with spaces and the binary chunk with zero bytes.
void pad(std::string& bytes, char filler) {
    while (bytes.size() % 4 != 0) {
        bytes.push_back(filler);
    }
}

// Builds the scene piece by piece. Each add() appends data to one shared binary buffer and
// fragments to five JSON lists, and bytes() joins them into the file. Counters give each view and
// mesh its index, so the references in the JSON follow the order in which the entries are written.
class Document {
public:
    // Each mesh adds four views and, right after them, four accessors in the same order. Accessor
    // numbers therefore equal view numbers, which is why the view numbers returned by view() serve
    // as accessor indices in the mesh JSON.
    void add(const GlbMesh& mesh) {
        // The mesh number is also its material number and its node's mesh reference, because every
        // add() writes exactly one mesh, one material and one node.
        const std::size_t index = m_meshes++;
        // Positions, normals and texture coordinates each get their own tightly packed view, one
        // vertex after another, rather than one interleaved view.
        const int position = view(kArrayBuffer, [&](std::string& out) {
            for (const GlbVertex& vertex : mesh.vertices) {
                append(out, vertex.position.data(), sizeof vertex.position);
            }
        });
        const int normal = view(kArrayBuffer, [&](std::string& out) {
            for (const GlbVertex& vertex : mesh.vertices) {
                append(out, vertex.normal.data(), sizeof vertex.normal);
            }
        });
        const int uv = view(kArrayBuffer, [&](std::string& out) {
            for (const GlbVertex& vertex : mesh.vertices) {
                append(out, vertex.uv.data(), sizeof vertex.uv);
            }
        });
        // The indices are copied as one block of 32-bit values; an empty index list gives a view
        // of length zero.
        const int indices = view(kElementArrayBuffer, [&](std::string& out) {
            append(out, mesh.indices.data(), mesh.indices.size() * sizeof(std::uint32_t));
        });
        const std::size_t count = mesh.vertices.size();
        // Only the position accessor gets min and max, from bounds(); the others pass an empty
        // extra.
        accessor(position, kFloat, count, "VEC3", bounds(mesh));
        accessor(normal, kFloat, count, "VEC3", "");
        accessor(uv, kFloat, count, "VEC2", "");
        accessor(indices, kUnsignedInt, mesh.indices.size(), "SCALAR", "");
        separate(m_meshJson) << "{\"name\":\"" << mesh.name << "\",\"primitives\":[{\"attributes\":"
                             << "{\"POSITION\":" << position << ",\"NORMAL\":" << normal
                             << ",\"TEXCOORD_0\":" << uv << "},\"indices\":" << indices
                             << ",\"material\":" << index << "}]}";
        // The base colour comes straight from the mesh's RGBA; every material gets metallic 0 and
        // roughness 0.8.
        separate(m_materialJson) << "{\"name\":\"" << mesh.name
                                 << "\",\"pbrMetallicRoughness\":{\"baseColorFactor\":["
                                 << mesh.colour[0] << "," << mesh.colour[1] << "," << mesh.colour[2]
                                 << "," << mesh.colour[3]
                                 << "],\"metallicFactor\":0,\"roughnessFactor\":0.8}}";
        separate(m_nodeJson) << "{\"name\":\"" << mesh.name << "\",\"mesh\":" << index << "}";
    }

    // The binary buffer is padded first, so the byteLength written into the JSON already counts
    // the padding and equals the BIN chunk's length.
    std::string bytes() {
        pad(m_binary, '\0');
        std::ostringstream json;
        json << "{\"asset\":{\"version\":\"2.0\",\"generator\":\"arv_make_demo\"},"
             << "\"scene\":0,\"scenes\":[{\"nodes\":[";
        // The single scene lists nodes 0 to m_meshes - 1, one for each node written by add().
        for (std::size_t node = 0; node < m_meshes; ++node) {
            json << (node ? "," : "") << node;
        }
        json << "]}],\"nodes\":[" << m_nodeJson.str() << "],\"meshes\":[" << m_meshJson.str()
             << "],\"materials\":[" << m_materialJson.str() << "],\"accessors\":["
             << m_accessorJson.str() << "],\"bufferViews\":[" << m_viewJson.str()
             << "],\"buffers\":[{\"byteLength\":" << m_binary.size() << "}]}";
        std::string text = json.str();
        // Space padding keeps the text valid JSON and puts the binary chunk on a four-byte
        // boundary.
        pad(text, ' ');
        std::string file;
        appendWord(file, kMagic);
        appendWord(file, 2);
        // Total = 12-byte header + 8-byte JSON chunk header + JSON + 8-byte binary chunk header +
        // binary. E.g. 100 bytes of JSON and 48 of binary give 12 + 8 + 100 + 8 + 48 = 176.
        appendWord(file, static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + m_binary.size()));
        appendWord(file, static_cast<std::uint32_t>(text.size()));
        appendWord(file, kJsonChunk);
        file += text;
        appendWord(file, static_cast<std::uint32_t>(m_binary.size()));
        appendWord(file, kBinChunk);
        file += m_binary;
        return file;
    }

private:
    // Puts a comma before every entry but the first: tellp() is 0 only while nothing has been
    // written to that stream.
    static std::ostringstream& separate(std::ostringstream& json) {
        if (json.tellp() > 0) {
            json << ",";
        }
        return json;
    }

    // Per-axis minimum and maximum of the positions, formatted as the accessor's extra text. With
    // no vertices, min stays at 1e30 and max at -1e30.
    static std::string bounds(const GlbMesh& mesh) {
        std::array<float, 3> low{1e30f, 1e30f, 1e30f};
        std::array<float, 3> high{-1e30f, -1e30f, -1e30f};
        for (const GlbVertex& vertex : mesh.vertices) {
            for (std::size_t axis = 0; axis < 3; ++axis) {
                low[axis] = std::min(low[axis], vertex.position[axis]);
                high[axis] = std::max(high[axis], vertex.position[axis]);
            }
        }
        std::ostringstream text;
        text << ",\"min\":[" << low[0] << "," << low[1] << "," << low[2] << "],\"max\":[" << high[0]
             << "," << high[1] << "," << high[2] << "]";
        return text.str();
    }

    // Aligns the buffer before the view starts, so every byteOffset is a multiple of four, then
    // records how many bytes fill wrote. E.g. three vertices write 36 bytes of positions from
    // offset 0, so the normals view starts at 36.
    template <typename Fill> int view(int target, Fill fill) {
        pad(m_binary, '\0');
        const std::size_t offset = m_binary.size();
        fill(m_binary);
        separate(m_viewJson) << "{\"buffer\":0,\"byteOffset\":" << offset
                             << ",\"byteLength\":" << m_binary.size() - offset
                             << ",\"target\":" << target << "}";
        // Views are numbered from 0 across all meshes, not per mesh.
        return m_views++;
    }

    void accessor(int view, int type, std::size_t count, const char* shape,
                  const std::string& extra) {
        separate(m_accessorJson) << "{\"bufferView\":" << view << ",\"componentType\":" << type
                                 << ",\"count\":" << count << ",\"type\":\"" << shape << "\""
                                 << extra << "}";
    }

    std::size_t m_meshes = 0;
    int m_views = 0;
    // The one buffer shared by every view; it becomes the BIN chunk.
    std::string m_binary;
    std::ostringstream m_nodeJson;
    std::ostringstream m_meshJson;
    std::ostringstream m_materialJson;
    std::ostringstream m_accessorJson;
    std::ostringstream m_viewJson;
};

} // namespace

// An empty list still gives a complete file with no nodes or meshes and a zero-length binary
// chunk.
std::string glbBytes(const std::vector<GlbMesh>& meshes) {
    Document document;
    for (const GlbMesh& mesh : meshes) {
        document.add(mesh);
    }
    return document.bytes();
}

bool writeGlb(const std::string& path, const std::vector<GlbMesh>& meshes) {
    const std::string bytes = glbBytes(meshes);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream failed, and write and flush keep it so, so the result is
    // false whenever any of the three steps failed.
    return static_cast<bool>(file.flush());
}

} // namespace arv::demo
