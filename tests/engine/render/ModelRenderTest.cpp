#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/model/ModelCache.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/SceneRenderAdapter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRun.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// A model 2 m wide, 1 m tall and 4 m deep (x -1..1, y 0..1, z -2..2), one red part.
ModelCache OneModelCache(bool catalogsMissing = false) {
    ModelCache cache;
    cache.catalogsMissing = catalogsMissing;
    if (catalogsMissing) return cache;
    ModelAsset model;
    model.name = "crate";
    model.boundsMin = {-1, 0, -2};
    model.boundsMax = {1, 1, 2};
    model.materials.push_back({"red", {1, 0, 0, 1}, -1});
    ModelPart part;
    part.vertices = {{{-1, 0, -2}, {0, 1, 0}, {0, 0}}, {{1, 1, 2}, {0, 1, 0}, {1, 1}}, {{1, 0, -2}, {0, 1, 0}, {1, 0}}};
    part.indices = {0, 1, 2};
    model.parts.push_back(part);
    cache.models.push_back(model);
    return cache;
}

glm::vec3 Apply(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ModelRenderTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TextureUploads uploads;
        uploads.create = [](const Bitmap&, const TextureOptions&) { return TextureId{1}; };
        uploads.createMesh = [this](const MeshData& mesh) {
            meshes_.push_back(mesh);
            return static_cast<MeshId>(40 + meshes_.size());
        };
        uploads.destroyMesh = [](MeshId) {};
        adapter_ = &Eng().AddModule(std::make_unique<SceneRenderAdapter>(std::move(uploads), content_.path()));
    }

    // A prop as the level design makes it: a 2 x 1 x 0.5 box with its stand-in mesh and a
    // child mesh, dressed with the model.
    GameObject* Prop() {
        GameObject* prop = World().CreateGameObject("Crate");
        prop->transform().SetPosition({5, 0.5f, 0});
        prop->transform().SetLocalScale({2, 1, 0.5f});
        prop->AddComponent<MeshRenderer>();
        World().CreateGameObject("Lid", prop)->AddComponent<MeshRenderer>();
        prop->AddComponent<ModelRenderer>()->model = "crate";
        return prop;
    }

    const RenderFrame& Frame() {
        Step();
        return adapter_->frame();
    }

    testing_support::TempDir content_{"model_render"};
    SceneRenderAdapter* adapter_ = nullptr;
    std::vector<MeshData> meshes_;
};

TEST_F(ModelRenderTest, ADressedPropDrawsItsModelInItsBoxInsteadOfItsStandIns) {
    adapter_->models().Adopt(OneModelCache());
    GameObject* prop = Prop();
    auto* model = prop->GetComponent<ModelRenderer>();
    model->yaw = 90;  // the model's 4 m depth now runs along x
    model->color = {0.5f, 1, 1, 1};

    const RenderFrame& frame = Frame();
    ASSERT_EQ(frame.items.size(), 1u);  // the model's one part; neither stand-in
    const MeshDrawItem& item = frame.items[0];
    EXPECT_EQ(item.mesh, 41u);
    EXPECT_EQ(item.material.color, glm::vec4(0.5f, 0, 0, 1));  // its red times the tint
    ASSERT_EQ(meshes_.size(), 1u);
    // Stretched into the world box x 4..6, y 0..1, z -0.25..0.25.
    ExpectNear(Apply(item.model, {0, 0, -2}), {4, 0, 0});
    ExpectNear(Apply(item.model, {0, 0, 2}), {6, 0, 0});
    ExpectNear(Apply(item.model, {1, 1, 0}), {5, 1, -0.25f});

    // Keeping the stand-ins of the children: the lid draws again.
    model->hideStandIns = false;
    EXPECT_EQ(Frame().items.size(), 2u);
    // A model the cache has not: the boxes draw as before.
    model->model = "nosuch";
    EXPECT_EQ(Frame().items.size(), 2u);
}

TEST_F(ModelRenderTest, ContainKeepsProportionsStandingOnTheBoxFloor) {
    GameObject* object = World().CreateGameObject("Kid");
    auto* model = object->AddComponent<ModelRenderer>();
    model->fit = ModelFit::Contain;
    model->center = {0, 0.75f, 0};
    model->size = {0.5f, 1.5f, 1.5f};
    const glm::mat4 m = ModelFitMatrix(*model, {-1, 0, -2}, {1, 1, 2});
    // The narrowest fit is x: 0.5 m for 2 m, a quarter on every axis, floor on y = 0.
    ExpectNear(Apply(m, {-1, 0, -2}), {-0.25f, 0, -0.5f});
    ExpectNear(Apply(m, {1, 1, 2}), {0.25f, 0.25f, 0.5f});
}

TEST_F(ModelRenderTest, WithoutTheFurniturePackageTheHouseDrawsBoxesAndOneLineSaysSo) {
    std::vector<std::string> lines;
    const int sink = Log::AddSink([&lines](const LogLine& line) { lines.push_back(line.text); });
    const std::string path = content_.path() + "/empty.hhm";
    std::string error;
    ASSERT_TRUE(OneModelCache(true).Write(path, &error)) << error;
    EXPECT_FALSE(adapter_->LoadModels(path));
    Log::RemoveSink(sink);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("sweethome3d-furniture"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("plain boxes"), std::string::npos) << lines[0];

    Prop();
    EXPECT_EQ(Frame().items.size(), 2u);  // the prop's box and its lid
}

}  // namespace
