/*
 * Checks the model import chain from furniture catalogs through to credits. The fixture writes two
 * small zip catalogs into a temporary directory, and each fixture test writes a JSON manifest
 * beside them that picks models by catalog and id. ModelImporter turns these into a ModelCache, in
 * memory through Import or as a file through Update, and the tests then examine its geometry,
 * materials, textures, outcomes and errors. ModelCredits is derived from the same cache. The last
 * test parses a manifest string directly and needs no catalogs.
 */
#include "engine/model/ModelCache.h"
#include "engine/model/ModelCredits.h"
#include "engine/model/ModelManifest.h"
#include "engine/model/import/ModelImporter.h"
#include "tests/support/ProcessRun.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>
#include <zip.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A zip catalog written by the test: entry name -> bytes.
void WriteCatalog(const std::string& path, const std::map<std::string, std::string>& entries) {
    int error = 0;
    // ZIP_TRUNCATE drops whatever an existing file held, so the archive contains just the given
    // entries.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // A failed ASSERT returns from this helper alone, which is also why the helper has to return
    // void.
    ASSERT_NE(archive, nullptr);
    // The sources are made with a free flag of 0, so libzip borrows the bytes and the map keeps
    // owning them. Once zip_file_add succeeds, the source object itself belongs to the archive.
    for (const auto& [name, bytes] : entries) {
        // libzip reads the buffer when the archive closes, so it must outlive this loop.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        ASSERT_NE(source, nullptr);
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
    }
    // The entries are written out here, so a problem with the file shows up in this result and not
    // in the loop.
    ASSERT_EQ(zip_close(archive), 0);
}

// A 4 x 2 PNG whose top row is red and bottom row blue.
std::string TexturePng() {
    // Packed RGBA, top row first: four pixels of 255, 0, 0, 255, then four of 0, 0, 255, 255.
    std::vector<unsigned char> pixels;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            pixels.insert(pixels.end(), {static_cast<unsigned char>(y == 0 ? 255 : 0), 0,
                                         static_cast<unsigned char>(y == 0 ? 0 : 255), 255});
        }
    }
    std::string png;
    // The callback appends, so the string ends up whole even if the encoder delivers the image in
    // pieces. The last argument is the row stride: 4 pixels of 4 bytes make 16.
    stbi_write_png_to_func([](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    }, &png, 4, 2, 4, pixels.data(), 16);
    return png;
}

// A unit square facing +z (textured) and a floor triangle without normals (plain colour),
// spanning x 0..1, y 0..2, z -1..0 in the catalog's axes.
const char* kObj = R"(# test model
mtllib panel.mtl
v 0 0 0
v 1 0 0
v 1 2 0
v 0 2 0
v 0 0 -1
vt 0 0
vt 1 0
vt 1 1
vt 0 1
vn 0 0 1
usemtl painted
f 1/1/1 2/2/1 3/3/1 4/4/1
usemtl plain
f 1 2 5
)";

// The painted material has a grey Kd of 0.64 as well as a texture, so the colour check can tell
// whether Kd still tints a textured part. The plain one has no map and must keep its Kd.
std::string Mtl(const std::string& texture) {
    return "newmtl painted\nKd 0.64 0.64 0.64\nmap_Kd " + texture + "\n\nnewmtl plain\nKd 0.2 0.4 0.6\nd 1.0\n";
}

// Builds the catalog's index. Lines that belong to one model share a numeric suffix starting at 1,
// so the first model gets id#1=Test#panel, name#1=Panel and so on. The sizes are the same for each
// model and in centimetres: 200 x 50 x 100 becomes 2 m wide, 0.5 m deep and 1 m high.
std::string Properties(const std::string& license, const std::vector<std::vector<std::string>>& models) {
    std::string p = "# catalog\nid=Test\nname=Test catalog\nlicense=" + license + "\n";
    int n = 1;
    for (const auto& m : models) {  // id, name, creator, folder
        const std::string k = "#" + std::to_string(n++);
        p += "id" + k + "=Test#" + m[0] + "\nname" + k + "=" + m[1] + "\ncreator" + k + "=" + m[2] +
             "\ncategory" + k + "=Living room\nmodel" + k + "=/" + m[3] + "/panel.obj\nwidth" + k +
             "=200\ndepth" + k + "=50\nheight" + k + "=100\n";
    }
    return p;
}

// googletest constructs a fresh fixture for each test, so no test sees the manifest or cache that
// another one wrote.
class ModelImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string png = TexturePng();
        // Three models under an attribution licence. The lamp reuses the panel's folder, so two
        // ids lead to one OBJ file, while the broken model's material names missing.png, which is
        // not in the archive.
        WriteCatalog(dir_.path() + "/Shared.sh3f",
                     {{"PluginFurnitureCatalog.properties",
                       Properties("Creative Commons Attribution 3.0 license",
                                  {{"panel", "Panel", "Ann Maker", "panel"},
                                   {"broken", "Broken", "Bo Builder", "broken"},
                                   {"lamp", "Lamp", "Cy Crafter", "panel"}})},
                      {"LICENSE.TXT", "Creative Commons Attribution 3.0"},
                      {"panel/panel.obj", kObj},
                      {"panel/panel.mtl", Mtl("wood.png")},
                      {"panel/wood.png", png},
                      {"broken/panel.obj", kObj},
                      {"broken/panel.mtl", Mtl("missing.png")}});
        // A second catalog with a different licence, so that one import can mix attributed and
        // public-domain models.
        WriteCatalog(dir_.path() + "/Free.sh3f",
                     {{"PluginFurnitureCatalog.properties", Properties("Public domain", {{"stool", "Stool", "Dee", "stool"}})},
                      {"stool/panel.obj", kObj},
                      {"stool/panel.mtl", Mtl("wood.png")},
                      {"stool/wood.png", png}});
    }

    // Takes the inside of the "models" object, without its braces. The extra text is spliced in
    // before the "models" key, so it has to end with a comma. The file name is fixed: a later call
    // in the same test replaces the earlier manifest.
    std::string Manifest(const std::string& models, const std::string& extra = "") {
        return dir_.File("manifest.json", R"({"catalogs": ["Shared.sh3f", "Free.sh3f"], )" + extra +
                                              R"("models": {)" + models + "}}");
    }

    testing_support::TempDir dir_{"model_import"};
};

// Finds a part by material name because the order of the parts is not something the tests rely on.
// Each part holds an index into its model's material list.
const ModelPart& PartWithMaterial(const ModelAsset& model, const std::string& material) {
    for (const ModelPart& p : model.parts) {
        if (model.materials[static_cast<std::size_t>(p.material)].name == material) return p;
    }
    // A function that returns a reference cannot use the ASSERT macros, so the failure is recorded
    // and the first part stands in as the result.
    ADD_FAILURE() << "no part of material " << material;
    return model.parts.front();
}

// Compares by distance, within 0.1 mm when the units are metres, since scaling and centring leave
// rounding errors.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-4f; }

TEST_F(ModelImportTest, ImportsGeometryMaterialsTextureAndBoundsInEngineAxes) {
    const std::string manifest = Manifest(R"("panel": {"catalog": "Shared.sh3f", "id": "panel"})");
    ModelImporter importer(manifest, dir_.path());
    ModelImporter::Report report;
    const std::optional<ModelCache> cache = importer.Import(report);
    ASSERT_TRUE(cache) << (report.errors.empty() ? "" : report.errors.front());
    const ModelAsset* model = cache->Find("panel");
    ASSERT_NE(model, nullptr);

    // Sized to the catalog (2 x 1 x 0.5 m), centred on x and z, standing on y = 0.
    EXPECT_TRUE(Near(model->boundsMin, {-1.0f, 0.0f, -0.25f}));
    EXPECT_TRUE(Near(model->boundsMax, {1.0f, 1.0f, 0.25f}));

    const ModelPart& painted = PartWithMaterial(*model, "painted");
    // Four corners make two triangles, hence six indices.
    EXPECT_EQ(painted.indices.size(), 6u);  // the quad, triangulated
    // The catalog's corner (1, 2, 0) lands at x = -1: the model is mirrored so its right side
    // stays its right side in the engine's axes; its uv and normal come along.
    bool found = false;
    // Tracing that corner: x = 1 is 0.5 from the centre, doubled to 1 and mirrored to -1; y = 2 is
    // halved to 1; z = 0 is 0.5 in front of the centre and halved to 0.25.
    for (const ModelVertex& v : painted.vertices) {
        if (Near(v.position, {-1.0f, 1.0f, 0.25f})) {
            found = true;
            EXPECT_NEAR(v.uv.x, 1.0f, 1e-5f);
            EXPECT_NEAR(v.uv.y, 1.0f, 1e-5f);
            EXPECT_TRUE(Near(v.normal, {0.0f, 0.0f, 1.0f}));
        }
    }
    EXPECT_TRUE(found);
    // Every triangle still winds outward, along its normal.
    for (std::size_t i = 0; i < painted.indices.size(); i += 3) {
        const glm::vec3 a = painted.vertices[painted.indices[i]].position;
        const glm::vec3 b = painted.vertices[painted.indices[i + 1]].position;
        const glm::vec3 c = painted.vertices[painted.indices[i + 2]].position;
        // The square faces +z, so the cross product must point that way. Mirroring one axis
        // reverses the winding, so indices kept in the catalog's order would give a negative z
        // here.
        EXPECT_GT(glm::cross(b - a, c - a).z, 0.0f);
    }
    const ModelMaterial& paintedMaterial = model->materials[static_cast<std::size_t>(painted.material)];
    EXPECT_EQ(paintedMaterial.color, glm::vec4(1.0f));  // the texture draws unmodulated
    // Texture indices refer to the cache's list, not the model's, and -1 means no texture. The
    // check has to come before the index is used.
    ASSERT_GE(paintedMaterial.texture, 0);
    const ModelTexture& texture = cache->textures[static_cast<std::size_t>(paintedMaterial.texture)];
    EXPECT_EQ(texture.width, 4);
    EXPECT_EQ(texture.height, 2);
    // A row is 16 bytes, so byte 2 is the blue channel of the first pixel and byte 16 the red
    // channel of the first pixel one row up. The PNG stores its top row first, so the import has
    // flipped the image.
    EXPECT_EQ(texture.rgba[2], 255);  // bottom row first: the blue row
    EXPECT_EQ(texture.rgba[16 + 0], 255);  // then the red one

    const ModelPart& plain = PartWithMaterial(*model, "plain");
    const ModelMaterial& plainMaterial = model->materials[static_cast<std::size_t>(plain.material)];
    EXPECT_NEAR(plainMaterial.color.r, 0.2f, 1e-5f);
    EXPECT_NEAR(plainMaterial.color.g, 0.4f, 1e-5f);
    EXPECT_NEAR(plainMaterial.color.b, 0.6f, 1e-5f);
    EXPECT_EQ(plainMaterial.texture, -1);
    // The triangle (0,0,0), (1,0,0), (0,0,-1) has the edges (1,0,0) and (0,0,-1), whose cross
    // product is (0,1,0).
    for (const ModelVertex& v : plain.vertices) EXPECT_TRUE(Near(v.normal, {0.0f, 1.0f, 0.0f}));  // its face normal

    EXPECT_EQ(model->credit.creator, "Ann Maker");
    EXPECT_TRUE(model->credit.attribution);

    // What is written is what is read back.
    const std::string path = dir_.path() + "/models.hhm";
    std::string error;
    ASSERT_TRUE(cache->Write(path, &error)) << error;
    const std::optional<ModelCache> read = ModelCache::Read(path, &error);
    ASSERT_TRUE(read) << error;
    ASSERT_NE(read->Find("panel"), nullptr);
    EXPECT_EQ(read->Find("panel")->TriangleCount(), model->TriangleCount());
    // Index 0 is the painted part's texture, as the plain part has none.
    EXPECT_EQ(read->textures.at(0).rgba, texture.rgba);
}

TEST_F(ModelImportTest, AMissingModelOrTextureIsOneErrorNamingIt) {
    struct Case {
        const char* models;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {R"("sofa": {"catalog": "Shared.sh3f", "id": "nosuch"})", {"'sofa'", "'nosuch'", "Shared.sh3f"}},
        {R"("crate": {"catalog": "Shared.sh3f", "id": "broken"})", {"'crate'", "missing.png"}},
    };
    for (const Case& c : cases) {
        // Each case also asks for the intact panel, so a count of one error shows that the good
        // model adds none and that the bad one is reported once.
        ModelImporter importer(Manifest(std::string(c.models) + R"(, "panel": {"catalog": "Shared.sh3f", "id": "panel"})"),
                               dir_.path());
        const ModelImporter::Report report = importer.Update(dir_.path() + "/out.hhm");
        EXPECT_EQ(report.outcome, ModelImporter::Outcome::Failed) << c.models;
        ASSERT_EQ(report.errors.size(), 1u) << c.models;
        for (const std::string& part : c.named) EXPECT_NE(report.errors[0].find(part), std::string::npos) << report.errors[0];
    }
}

TEST_F(ModelImportTest, CacheIsRebuiltWhenTheManifestChangesAndReusedWhenNot) {
    const std::string cache = dir_.path() + "/models.hhm";
    const std::string models = R"("panel": {"catalog": "Shared.sh3f", "id": "panel"})";
    // There is no cache file yet, so the first update has to build one.
    EXPECT_EQ(ModelImporter(Manifest(models), dir_.path()).Update(cache).outcome, ModelImporter::Outcome::Rebuilt);
    // The manifest is written again with the same text, so rewriting the file is not in itself a
    // reason to rebuild.
    EXPECT_EQ(ModelImporter(Manifest(models), dir_.path()).Update(cache).outcome, ModelImporter::Outcome::Reused);
    // The models are unchanged and just the texture size differs, which must still make the cache
    // stale. The 4-pixel-wide image then comes out 2 wide.
    EXPECT_EQ(ModelImporter(Manifest(models, R"("textureSize": 2, )"), dir_.path()).Update(cache).outcome,
              ModelImporter::Outcome::Rebuilt);
    std::string error;
    const std::optional<ModelCache> read = ModelCache::Read(cache, &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->textures.at(0).width, 2);  // the new manifest's texture size
    EXPECT_EQ(ModelImporter(Manifest(models, R"("textureSize": 2, )"), dir_.path()).Update(cache).outcome,
              ModelImporter::Outcome::Reused);

    // Without any of its catalogs the cache is written empty and says so.
    testing_support::TempDir empty{"no_catalogs"};
    // Same manifest text as the first update, but a directory without catalogs. This counts as a
    // rebuild and not a failure, and it replaces the full cache left by the steps above.
    ModelImporter bare(Manifest(models), empty.path());
    const ModelImporter::Report report = bare.Update(cache);
    EXPECT_EQ(report.outcome, ModelImporter::Outcome::Rebuilt);
    EXPECT_TRUE(report.catalogsMissing);
    const std::optional<ModelCache> none = ModelCache::Read(cache, &error);
    ASSERT_TRUE(none) << error;
    EXPECT_TRUE(none->catalogsMissing);
    EXPECT_TRUE(none->models.empty());
}

TEST_F(ModelImportTest, CreditsNameEveryUsedAttributionModel) {
    ModelImporter importer(Manifest(R"("panel": {"catalog": "Shared.sh3f", "id": "panel"},
                                       "lamp": {"catalog": "Shared.sh3f", "id": "lamp"},
                                       "stool": {"catalog": "Free.sh3f", "id": "stool"})"),
                           dir_.path());
    ModelImporter::Report report;
    const std::optional<ModelCache> cache = importer.Import(report);
    ASSERT_TRUE(cache) << (report.errors.empty() ? "" : report.errors.front());
    const ModelCredits credits = ModelCredits::Of(*cache);
    // Panel and lamp come from the attribution catalog and the stool from the public-domain one.
    // The lamp counts separately although it shares the panel's geometry.
    ASSERT_EQ(credits.attributed.size(), 2u);
    ASSERT_EQ(credits.publicDomain.size(), 1u);
    const std::string markdown = credits.Markdown();
    const std::string json = credits.Json();
    // Both outputs must carry the title, the creator and the licence text as the catalog spells
    // it.
    for (const char* text : {"Panel", "Ann Maker", "Lamp", "Cy Crafter", "Creative Commons Attribution 3.0 license"}) {
        EXPECT_NE(markdown.find(text), std::string::npos) << text;
        EXPECT_NE(json.find(text), std::string::npos) << text;
    }
    // The public-domain model is thanked apart, after the credited ones.
    EXPECT_GT(markdown.find("Stool"), markdown.find("Cy Crafter"));
    EXPECT_EQ(markdown.find("Bo Builder"), std::string::npos);  // not used, not credited
}

// A manifest is content: a number too large for a double is one error, not an abort.
TEST(ModelManifestFile, ANumberTooLargeForADoubleIsOneError) {
    std::string error;
    // The largest double is about 1.8e308, so 1e999 cannot be represented. The name passed in
    // serves to label the error; the text comes from the first argument.
    EXPECT_FALSE(engine::ModelManifest::Parse(R"({"textureSize": 1e999, "catalogs": [], "models": {}})", "m.json", &error));
    EXPECT_NE(error.find("m.json: not valid JSON"), std::string::npos) << error;
    EXPECT_NE(error.find("number overflow"), std::string::npos) << error;
}

}  // namespace
