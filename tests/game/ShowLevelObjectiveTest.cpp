/*
 * Drives the level's objective popup through real frames and checks what it types, shows, hides
 * and freezes. SetUp builds the level content, a tagged player and a tagged HUD, then the popup
 * itself, and steps once, so in each test body the popup is already open. From there a test either
 * lets time pass with RunFor or Step, or calls ShowObjective, which closes an open popup and
 * reopens a closed one. Results are read from the objects the fixture keeps pointers to, and the
 * expected times come from the authored text's length at 0.08 s a character.
 */
#include "game/ui/hud/ShowLevelObjective.h"

#include "game/GameTypes.h"
#include "game/core/Constant.h"
#include "game/core/LevelData.h"
#include "game/core/LevelSpawner.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/Controller3DExample.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/AssistantText.h"
#include "game/ui/hud/HUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

constexpr int kLevel = 4;
constexpr float kMovementSpeed = 3.0f;

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a two-byte "é" adds one
// and not two. Typing goes by characters, and a plain size() would overstate both the typed count
// and the typing time for text outside ASCII.
int CodePoints(const std::string& text) {
    int count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// The objective popup with its text and tap-anywhere button, the level's content (a LevelData)
// and a player whose speeds the popup freezes.
class ShowLevelObjectiveTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        // Both level values get the same number before the popup's first frame, so the text it
        // types is the entry that Objective() reads.
        game::LevelSpawner::currentLevel = kLevel;
        game::Constant::CurrLevel = kLevel;

        engine::Scene& scene = World();
        content_ = scene.CreateGameObject("Level4");
        content_->AddComponent<game::LevelData>();

        GameObject* body = scene.CreateGameObject("Player");
        body->SetTag(game::Constant::TAG::PLAYER);
        movement_ = body->AddComponent<game::Controller3DExample>();
        movement_->movementSpeed = kMovementSpeed;
        look_ = scene.CreateGameObject("Camera", body)->AddComponent<game::CameraFollowExample>();
        auto* controller = body->AddComponent<game::PlayerController>();
        controller->myController3D = movement_;
        controller->myCameraFollowExample = look_;

        GameObject* hudObject = scene.CreateGameObject("HUD");
        hudObject->SetTag(game::Constant::TAG::HUD);
        items_ = scene.CreateGameObject("HUDItems", hudObject);
        stick_ = scene.CreateGameObject("JoyStick", hudObject);
        objectiveButton_ = scene.CreateGameObject("ShowObjectiveButton", hudObject);
        // Hidden from the start, so finding it shown after a close proves that the close did it.
        // The items and the joystick start shown for the opposite reason: finding them hidden
        // proves that the popup hid them.
        objectiveButton_->SetActive(false);
        auto* hud = hudObject->AddComponent<game::HUD>();
        hud->HUDITems = items_;
        hud->joyStick = stick_;
        hud->ShowObjectivebtn = objectiveButton_;

        GameObject* owner = scene.CreateGameObject("Objective");
        popup_ = scene.CreateGameObject("ObjectivePopup", owner);
        text_ = scene.CreateGameObject("ObjectiveText", popup_)->AddComponent<engine::Text>();
        tapAnywhere_ = scene.CreateGameObject("TapAnywhere", owner);
        // Only the text, the popup and the button are wired by hand. The player, the HUD and the
        // level content have to be found by the component itself, which is why they are built
        // before its first frame.
        objective_ = owner->AddComponent<game::ShowLevelObjective>();
        objective_->ObjText = text_;
        objective_->ObjPopUp = popup_;
        objective_->tapAnyWheretoPlayBtn = tapAnywhere_;
        Step();  // the first frame: the popup starts
    }

    // The texts are stored from index 0, so level 4 reads entry 3.
    const std::string& Objective() const { return game::AssistantText::InstructionEp1[kLevel - 1]; }
    int Typed() const { return CodePoints(text_->text()); }
    // Both speeds must be zero: a popup that stopped the walking but left the camera turning does
    // not count as frozen.
    bool Frozen() const { return movement_->movementSpeed == 0.0f && look_->horizontalRotationSpeed == 0.0f; }

    // The joystick's shown state after each of the next FRAMES frames.
    std::vector<bool> StickStates(int frames) {
        std::vector<bool> states;
        for (int i = 0; i < frames; ++i) {
            Step();
            states.push_back(stick_->activeSelf());
        }
        return states;
    }

    GameObject* items_ = nullptr;
    GameObject* stick_ = nullptr;
    GameObject* objectiveButton_ = nullptr;
    GameObject* content_ = nullptr;
    GameObject* popup_ = nullptr;
    GameObject* tapAnywhere_ = nullptr;
    engine::Text* text_ = nullptr;
    game::Controller3DExample* movement_ = nullptr;
    game::CameraFollowExample* look_ = nullptr;
    game::ShowLevelObjective* objective_ = nullptr;
};

TEST_F(ShowLevelObjectiveTest, TypesOneCharacterPerStepAndClosesTwoSecondsAfterTheLast) {
    EXPECT_TRUE(popup_->activeSelf());
    EXPECT_FALSE(content_->activeSelf());
    EXPECT_FALSE(tapAnywhere_->activeSelf());
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(text_->text(), "");

    RunFor(0.54f);  // six steps of 0.08 s, the first one a pause
    EXPECT_EQ(Typed(), 6);
    // Whole code points only: the typed text is a prefix of the objective.
    EXPECT_EQ(Objective().rfind(text_->text(), 0), 0u);

    const int length = CodePoints(Objective());
    // With the 0.54 s above, the total is length * 0.08 s + 2.04 s, a moment expected to lie after
    // the last character but still before the close.
    RunFor(length * 0.08f + 1.5f);
    EXPECT_EQ(text_->text(), Objective());
    EXPECT_TRUE(popup_->activeSelf());

    // The total is now about length * 0.08 s + 3.04 s. For the 4 s button to have appeared by
    // then, the authored text needs more than 12 characters.
    RunFor(1.0f);
    EXPECT_TRUE(tapAnywhere_->activeSelf());  // 4 s after the popup opened
    EXPECT_FALSE(popup_->activeSelf());
    EXPECT_TRUE(content_->activeSelf());
    EXPECT_FLOAT_EQ(movement_->movementSpeed, kMovementSpeed);
}

// The level's timing is set against the authored text's typing time, so a longer translation
// must close the popup no later than the authored text would.
TEST_F(ShowLevelObjectiveTest, ALongerTranslationIsTypedInTheAuthoredTextsTime) {
    // Three times the authored length, in one-byte characters. If the authored text had 50
    // characters and took 4 s, this one would have 150 and must also be complete after 4 s, not
    // 12.
    const std::string english(3 * CodePoints(Objective()), 'x');
    auto& localization = Eng().AddModule(std::make_unique<engine::Localization>());
    // The authored text itself is the lookup key. The language arrives when the popup is already
    // open, so the typing has to pick it up after the first frame.
    localization.AddLanguage(engine::LanguageInfo{"en", "English", {"en"}, "latin"}, {{Objective(), english}});
    ASSERT_TRUE(localization.SetLanguage("en"));

    const float typing = static_cast<float>(CodePoints(Objective())) * 0.08f;
    RunFor(typing + 0.1f);
    EXPECT_EQ(text_->text(), english);
    // The checks sit 1.9 s and 2.2 s after the typing time, on either side of the 2 s wait before
    // the close.
    RunFor(1.8f);
    EXPECT_TRUE(popup_->activeSelf());
    RunFor(0.3f);
    EXPECT_FALSE(popup_->activeSelf());
    EXPECT_TRUE(content_->activeSelf());
}

TEST_F(ShowLevelObjectiveTest, AnEarlyClosePutsTheWholeTextAndCancelsWhatWasPending) {
    RunFor(0.5f);
    objective_->ShowObjective();
    EXPECT_EQ(text_->text(), Objective());
    EXPECT_FALSE(popup_->activeSelf());
    EXPECT_TRUE(content_->activeSelf());
    EXPECT_FALSE(Frozen());

    RunFor(4.0f);  // past the typing's end and the first tap-anywhere time
    EXPECT_EQ(text_->text(), Objective());
    EXPECT_FALSE(tapAnywhere_->activeSelf());

    // Reopened: the text as it stood, the player frozen, the tap-anywhere button after 1 s.
    objective_->ShowObjective();
    EXPECT_TRUE(popup_->activeSelf());
    // Unlike the first showing, which starts with the content off, a reopened popup leaves the
    // level content on.
    EXPECT_TRUE(content_->activeSelf());
    EXPECT_TRUE(Frozen());
    RunFor(0.9f);
    EXPECT_FALSE(tapAnywhere_->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(tapAnywhere_->activeSelf());
    EXPECT_EQ(text_->text(), Objective());

    objective_->ShowObjective();
    EXPECT_FALSE(popup_->activeSelf());
    // The speed is 3 again after a second freeze, so what a close restores is the speed from
    // before the freeze and not the zero that replaced it.
    EXPECT_FLOAT_EQ(movement_->movementSpeed, kMovementSpeed);
}

TEST_F(ShowLevelObjectiveTest, TheHudWaitsForThePopupAndOnlyTheFirstCloseResetsTheJoystick) {
    EXPECT_FALSE(items_->activeSelf());
    EXPECT_FALSE(stick_->activeSelf());
    EXPECT_FALSE(objectiveButton_->activeSelf());

    objective_->ShowObjective();
    EXPECT_TRUE(items_->activeSelf());
    EXPECT_TRUE(stick_->activeSelf());
    EXPECT_TRUE(objectiveButton_->activeSelf());
    // Four flips at four frame ends leave the joystick shown.
    EXPECT_EQ(StickStates(5), (std::vector<bool>{false, true, false, true, true}));
    // The even count matters: starting from shown, four flips give hidden, shown, hidden, shown,
    // while an odd count would leave the joystick hidden.
    EXPECT_EQ(objective_->resetTries, 4);

    objective_->ShowObjective();
    EXPECT_FALSE(stick_->activeSelf());
    objective_->ShowObjective();
    // Five shown states in a row mean that this second close started no flips.
    EXPECT_EQ(StickStates(5), (std::vector<bool>(5, true)));
}

}  // namespace
