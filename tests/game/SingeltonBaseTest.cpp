/*
 * Fixes the lookup rules of a one-per-scene component. The first one created is the one returned,
 * a search takes over once it has been destroyed, and a scene that has none gets one made on
 * demand.
 */
#include "game/core/SingeltonBase.h"

#include "tests/support/EngineFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace {

class OneOfAKind final : public game::SingeltonBase<OneOfAKind> {
public:
    static void Reflect(engine::TypeBuilder<OneOfAKind>&) {}
};

class SingeltonScene : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::TypeRegistry::Instance().Add<OneOfAKind>("OneOfAKind");
    }
};

TEST_F(SingeltonScene, FirstCreatedInstanceIsKeptAndFoundAgain) {
    auto* first = World().CreateGameObject("A")->AddComponent<OneOfAKind>();
    // A second component may exist beside the first; it neither replaces it nor is removed.
    auto* second = World().CreateGameObject("B")->AddComponent<OneOfAKind>();
    EXPECT_EQ(OneOfAKind::Instance(World()), first);
    World().Destroy(*first->gameObject());
    Step();
    // The stored one is gone: a search finds the other.
    EXPECT_EQ(OneOfAKind::Instance(World()), second);
}

TEST_F(SingeltonScene, WithoutOneItMakesOneOnAHiddenServiceObject) {
    OneOfAKind* made = OneOfAKind::Instance(World());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->gameObject()->isHiddenService());
    EXPECT_EQ(made->gameObject()->name(), "OneOfAKind");
    // An ordinary search doesn't see the hidden service object, so the same pointer coming back
    // below means that the made instance was remembered.
    EXPECT_EQ(World().FindObjectOfType<OneOfAKind>(), nullptr);
    EXPECT_EQ(OneOfAKind::Instance(World()), made);
}

}  // namespace
