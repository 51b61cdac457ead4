// Cabinet models are read by content, whatever their extension, and a model that cannot be
// drawn is refused with a reason.
#include "platform/sdl/cabinet_model_loader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "demo/demo_cabinet.h"
#include "demo/glb_writer.h"
#include "tests/support/temp_folder.h"

namespace arv::sdl {
namespace {

class CabinetModelLoaderTest : public test::TempFolderTest {
protected:
    // The demo cabinet as a glTF whose binary chunk is the file `bufferUri`, written beside it
    // (bufferFile names it in the test folder).
    void writeGltfWithBuffer(const std::string& model, const std::string& bufferUri,
                             const std::string& bufferFile) const {
        const std::string glb = demo::glbBytes(demo::uprightCabinet());
        const auto chunkLength = [&](std::size_t at) {
            std::uint32_t length = 0;
            std::memcpy(&length, glb.data() + at, sizeof length);
            return std::size_t{length};
        };
        const std::size_t jsonLength = chunkLength(12);
        std::string json = glb.substr(20, jsonLength);
        const std::string buffers = "\"buffers\":[{";
        json.insert(json.find(buffers) + buffers.size(), "\"uri\":\"" + bufferUri + "\",");
        writeFile(model, json);
        writeFile(bufferFile, glb.substr(20 + jsonLength + 8, chunkLength(20 + jsonLength)));
    }
};

bool hasSurface(const CabinetModel& model, CabinetSurface surface) {
    return std::any_of(model.meshes.begin(), model.meshes.end(),
                       [&](const CabinetMesh& mesh) { return mesh.surface == surface; });
}

// A fan of `triangles` triangles over three corners: few bytes per triangle.
demo::GlbMesh fan(std::size_t triangles) {
    demo::GlbMesh mesh{"body", {1, 1, 1, 1}, {}, {}};
    mesh.vertices = {{{0, 0, 0}, {0, 0, 1}, {0, 0}},
                     {{1, 0, 0}, {0, 0, 1}, {1, 0}},
                     {{0, 1, 0}, {0, 0, 1}, {0, 1}}};
    for (std::size_t index = 0; index < triangles; ++index) {
        mesh.indices.insert(mesh.indices.end(), {0, 1, 2});
    }
    return mesh;
}

TEST_F(CabinetModelLoaderTest, DemoCabinetIsReadWithItsNamedSurfacesFromAnyExtension) {
    for (const char* name : {"upright.glb", "upright.w3d", "upright"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(demo::writeUprightCabinet(path(name)));
        std::string error;
        const std::optional<CabinetModel> model = loadCabinetModel(path(name), &error);
        ASSERT_TRUE(model) << error;
        for (CabinetSurface surface :
             {CabinetSurface::Body, CabinetSurface::Marquee, CabinetSurface::Screen,
              CabinetSurface::Side, CabinetSurface::ControlPanel}) {
            EXPECT_TRUE(hasSurface(*model, surface)) << static_cast<int>(surface);
        }
        EXPECT_NEAR(model->boundsMin[1], 0.0f, 1e-4f) << "the pivot stands on the floor";
        EXPECT_NEAR(model->boundsMax[1], 1.86f, 1e-3f);
        EXPECT_LT(model->triangleCount(), 1000u) << "a low-poly model";
    }
}

TEST_F(CabinetModelLoaderTest, GltfReadsItsBufferBesideItWhateverTheCurrentFolder) {
    makeFolder("cabinets");
    writeGltfWithBuffer("cabinets/upright.w3d", "upright.bin", "cabinets/upright.bin");
    std::string error;
    const std::optional<CabinetModel> model =
        loadCabinetModel(path("cabinets/upright.w3d"), &error);
    ASSERT_TRUE(model) << error;
    EXPECT_TRUE(hasSurface(*model, CabinetSurface::Marquee));
}

// Assimp opens nothing but the model and, for glTF, buffers inside the model's folder: its
// reader of OBJ material libraries dereferences a missing material on the library below, and
// when a library is missing it read the model itself as one (the 22 bytes found by fuzzing).
TEST_F(CabinetModelLoaderTest, NoFileOutsideTheModelOrItsFolderIsOpened) {
    makeFolder("cabinets");
    writeFile("cabinets/crafted.mtl", "map_bump x.png\nnewmtl marquee\n");
    writeFile("cabinets/lib.w3d", "mtllib crafted.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\n"
                                  "usemtl marquee\nf 1 2 3\n");
    std::string error;
    const std::optional<CabinetModel> model = loadCabinetModel(path("cabinets/lib.w3d"), &error);
    ASSERT_TRUE(model) << error;
    EXPECT_TRUE(hasSurface(*model, CabinetSurface::Marquee)) << "usemtl still names the surface";

    writeFile("cabinets/self.w3d", std::string("glTF\nmtllib n\0map_bump", 22));
    EXPECT_FALSE(loadCabinetModel(path("cabinets/self.w3d"), &error));

    writeGltfWithBuffer("cabinets/outside.w3d", "../outside.bin", "outside.bin");
    error.clear();
    EXPECT_FALSE(loadCabinetModel(path("cabinets/outside.w3d"), &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(CabinetModelLoaderTest, ObjModelIsReadByContent) {
    writeFile("cab.w3d", "o cab\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                         "g marquee_front\nf 1 2 3 4\n");
    std::string error;
    const std::optional<CabinetModel> model = loadCabinetModel(path("cab.w3d"), &error);
    ASSERT_TRUE(model) << error;
    EXPECT_EQ(model->triangleCount(), 2u);
    EXPECT_TRUE(hasSurface(*model, CabinetSurface::Marquee));
}

struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
};

TEST_F(CabinetModelLoaderTest, ModelsThatCannotBeDrawnAreRefusedWithAReason) {
    const std::string demo = demo::glbBytes(demo::uprightCabinet());
    const Case cases[] = {
        {"empty.w3d", "", "empty"},
        {"corrupt.w3d", demo.substr(0, demo.size() / 2), ""},
        {"noise.w3d", std::string(4096, '\x5A'), ""},
        {"huge.w3d", demo::glbBytes({fan(kMaxCabinetTriangles + 1)}), "triangles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.name, c.bytes);
        std::string error;
        EXPECT_FALSE(loadCabinetModel(path(c.name), &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(loadCabinetModel(path("missing.w3d"), &error));
    EXPECT_FALSE(error.empty());
}

// Only the glTF and OBJ importers read a cabinet: Assimp's others have faults a crafted file
// reaches, such as the OpenGEX importer reading past its buffer on this 19-byte file.
TEST_F(CabinetModelLoaderTest, FormatsOutsideGltfAndObjAreRefused) {
    const Case cases[] = {
        {"triangle.w3d",
         "Metric (key = \"distance\") {float {1.0}}\n"
         "GeometryNode $node1 { ObjectRef {ref {$geometry1}} }\n"
         "GeometryObject $geometry1 { Mesh (primitive = \"triangles\") {\n"
         "VertexArray (attrib = \"position\") { float[3] { {0, 0, 0}, {1, 0, 0}, {0, 1, 0} } }\n"
         "IndexArray { unsigned_int32[3] { {0, 1, 2} } } } }\n",
         ""},
        {"overrun.w3d", "fbxLL#$~metriclf\xa8\x87 ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(c.name, c.bytes);
        std::string error;
        EXPECT_FALSE(loadCabinetModel(path(c.name), &error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(CabinetSurfaceNames, NamesTellWhichPartOfTheCabinetAMeshIs) {
    struct Case {
        const char* name;
        CabinetSurface surface;
    };
    const Case cases[] = {
        {"Marquee", CabinetSurface::Marquee},
        {"node/MonitorScreen/glass", CabinetSurface::Screen},
        {"side_left", CabinetSurface::Side},
        {"ControlPanel", CabinetSurface::ControlPanel},
        {"cabinet/body/wood", CabinetSurface::Body},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(surfaceNamed(c.name), c.surface);
    }
}

} // namespace
} // namespace arv::sdl
