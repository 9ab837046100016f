/*
 * Loads the real credits panel from the content folder, checks its text against the credits data,
 * then opens and closes it. The panel comes in through a small scene written in JSON, so type
 * registration, prefab loading and the panel's own start-up all have to work before the text is
 * compared. Expected lines are built from the data file, so a new credited model needs no change
 * here.
 */
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/ui/menus/CreditsPanel.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>

namespace {

class CreditsPanelTest : public testing_support::EngineFixture {
protected:
    // The loader creates components by type name, so both sets of types must be registered before
    // a test loads its scene.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        Eng().AddModule(std::make_unique<engine::InputSystem>());
        Eng().AddModule(std::make_unique<engine::UiSystem>());
    }
};

// The shipped panel, as the Menu shows it: every credited model's title and creator from the
// catalogs' credits list, and its buttons open and close it.
TEST_F(CreditsPanelTest, ListsEveryCreditedModelAndOpensAndCloses) {
    const std::string content = std::string(HH_SOURCE_DIR) + "/content";
    // The names Canvas and Credits given here form the start of every path looked up below.
    const nlohmann::json scene = {{"objects", {{{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}},
                                                {"children", {{{"name", "Credits"}, {"template", "prefabs/ui/credits-panel.json"}}}}}}}};
    const auto result = engine::SceneLoader(content).LoadJson("credits-test.json", scene, World());
    ASSERT_TRUE(result.ok) << result.FirstError();
    Step();

    engine::GameObject* window = World().FindByPath("/Canvas/Credits/Window");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->activeSelf()) << "hidden until the Menu's button opens it";
    engine::GameObject* list = World().FindByPath("/Canvas/Credits/Window/Box/Viewport/Content/List");
    ASSERT_NE(list, nullptr);
    const std::string shown = list->GetComponent<engine::Text>()->text();

    std::ifstream in(content + "/models/credits.json");
    const nlohmann::json credits = nlohmann::json::parse(in);
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(credits.at("models").empty());
    for (const auto& model : credits.at("models")) {
        const std::string line = model.at("title").get<std::string>() + " by " + model.at("creator").get<std::string>();
        EXPECT_NE(shown.find(line), std::string::npos) << line;
    }

    World().FindByPath("/Canvas/Credits")->GetComponent<game::CreditsPanel>()->Open();
    EXPECT_TRUE(window->activeSelf());
    // Raises the click event itself, which tests the button's wiring to the panel without any
    // pointer input.
    World().FindByPath("/Canvas/Credits/Window/Box/CloseButton")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(window->activeSelf());
}

}  // namespace
