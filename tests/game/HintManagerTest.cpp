/*
 * Drives a hint manager through a small scene built in code and checks what the player would see,
 * what is stored and what is logged. SetUp prepares the engine and the saved data, then each test
 * calls Build, which wires the scene, hands over the instructions and hint records and runs two
 * frames. From there a test moves the hint pointer or calls UpdateInstruction and UpdateHint.
 * UpdateHint either writes the hint at once or first waits for a rewarded video, whose result
 * arrives during later frames. Instructions and hints share one text, so the bar shows whichever
 * was written last.
 */
#include "game/ui/hud/HintManager.h"

#include "game/GameTypes.h"
#include "game/ads/PublisherAds.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HintData.h"
#include "game/ui/hud/HintSource.h"
#include "game/ui/hud/Toast.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/services/PublisherServices.h"
#include "engine/services/ServiceEvent.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::Constant;
using game::HintData;
using game::HintManager;
using game::PreferenceManager;

constexpr const char* kFirstHint = "The key is under the mat.";
constexpr const char* kLastHint = "Follow the arrow to the shed.";

// A hint manager with its bar, button, look-alike button, highlight and count, two hint records
// (the second one guides to a hidden marker), a player with a hidden guide arrow and a toast,
// over a fresh saved-data store.
class HintManagerTest : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        Eng().AddModule(std::make_unique<engine::TweenSystem>());
        // The page opener reports success without opening anything, so a test run stays inside the
        // process. The engine owns the module and services_ keeps a plain pointer to it.
        services_ = &Eng().AddModule(std::make_unique<engine::PublisherServices>(
            engine::PublisherSettings{}, [](const std::vector<std::string>&) { return true; }));

        std::string pattern = (std::filesystem::temp_directory_path() / "hh-hints-XXXXXX").string();
        // mkdtemp replaces the six trailing X characters in place, so the pattern has to be a
        // writable string and holds the real directory name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        storeDir_ = pattern;
        store_ = std::make_unique<engine::KeyValueStore>();
        ASSERT_EQ(store_->Open(storeDir_ / "save.db"), engine::StoreOpenResult::Opened);
        PreferenceManager::Bind(store_.get());
    }

    // The order matters: the base teardown runs while the store is still bound, then the store is
    // unbound before it is destroyed so that PreferenceManager holds no dangling pointer, and the
    // directory goes last, once the store no longer uses it.
    void TearDown() override {
        EngineFixture::TearDown();
        PreferenceManager::Bind(nullptr);
        store_.reset();
        std::filesystem::remove_all(storeDir_);
    }

    // Builds the scene for LEVEL, hands the manager two instructions and runs the first frames.
    void Build(int level, int startHint = 0) {
        // The level is set before the manager exists, so its first frames already see the right
        // one.
        Constant::CurrLevel = level;
        engine::Scene& scene = World();
        GameObject* holder = scene.CreateGameObject("Hint");
        holder->SetTag(Constant::TAG::HINT);
        hints_ = holder->AddComponent<HintManager>();
        GameObject* bar = scene.CreateGameObject("Bar", holder);
        hints_->instructionBar = bar;
        hints_->InstructionText = bar->AddComponent<engine::Text>();
        button_ = scene.CreateGameObject("HintButton", holder)->AddComponent<engine::Button>();
        hints_->hintBtn = button_;
        disabled_ = scene.CreateGameObject("HintDisabled", holder);
        hints_->hintDisableBtn = disabled_;
        highlight_ = scene.CreateGameObject("HintHighlight", holder);
        // Starts hidden, so a test that finds it active knows the manager switched it on.
        highlight_->SetActive(false);
        hints_->hintHighlightBtn = highlight_;
        hints_->hintsQuantity = scene.CreateGameObject("HintCount", holder)->AddComponent<engine::Text>();

        GameObject* player = scene.CreateGameObject("Player");
        player->SetTag(Constant::TAG::PLAYER);
        arrow_ = scene.CreateGameObject("Arrow", player);
        arrow_->SetActive(false);
        // The arrow doubles as the player's origin object, which is how giving a hint with a
        // redirection reaches it.
        player->AddComponent<game::PlayerController>()->origin = arrow_;

        GameObject* records = scene.CreateGameObject("Hints");
        auto* first = records->AddComponent<HintData>();
        // This record asks for no redirection, so giving it must leave the marker hidden.
        first->Hint = kFirstHint;
        GameObject* lastObject = scene.CreateGameObject("LastHint", records);
        auto* last = lastObject->AddComponent<HintData>();
        last->Hint = kLastHint;
        last->IsRedirectionRequired = true;
        marker_ = scene.CreateGameObject("ShedMarker");
        marker_->SetActive(false);
        last->RedirectPosition = marker_;

        GameObject* toast = scene.CreateGameObject("Toast");
        toast->AddComponent<engine::CanvasGroup>();
        toastText_ = scene.CreateGameObject("ToastText", toast)->AddComponent<engine::Text>();
        toast->AddComponent<game::Toast>();

        // Subscribed before ShowHint and the first frames, so the notification for the opening
        // instruction is counted too: instructionEvents_ is already 1 when Build returns.
        HintManager::OnInstructionChanged.Add([this] { ++instructionEvents_; });
        HintManager::OnHintUpdate.Add([this] { ++hintEvents_; });
        hints_->ShowHint({"Find the key.", "Open the door."}, startHint, {first, last});
        Step(2);
    }

    // Reads the text that instructions and hints both write to, so one helper checks either.
    std::string BarText() const { return hints_->InstructionText.Get()->text(); }

    // Borrowed pointers: services_ is valid after SetUp, the scene objects below only after Build.
    engine::PublisherServices* services_ = nullptr;
    HintManager* hints_ = nullptr;
    engine::Button* button_ = nullptr;
    GameObject* disabled_ = nullptr;
    GameObject* highlight_ = nullptr;
    GameObject* arrow_ = nullptr;
    GameObject* marker_ = nullptr;
    engine::Text* toastText_ = nullptr;
    int instructionEvents_ = 0;
    int hintEvents_ = 0;

private:
    std::filesystem::path storeDir_;
    std::unique_ptr<engine::KeyValueStore> store_;
};

TEST_F(HintManagerTest, TheButtonStatesFollowTheHintPointer) {
    Build(5);
    EXPECT_EQ(BarText(), "Find the key.");
    EXPECT_TRUE(button_->interactable());
    EXPECT_TRUE(highlight_->activeSelf());
    EXPECT_FALSE(disabled_->activeSelf());

    // -1 means that no hint is waiting. The button states are refreshed by a frame, not by the
    // assignment, hence the Step before the checks.
    hints_->hintIndex = -1;
    Step();
    EXPECT_FALSE(button_->interactable());
    EXPECT_TRUE(disabled_->activeSelf());
    // The last real pointer is kept when the current one drops to -1. The log line below therefore
    // says HintNum_0 and not HintNum_-1.
    EXPECT_EQ(hints_->previousHintIndex, 0);

    hints_->disableHintBtnPressed();
    EXPECT_TRUE(log_.Contains("event Is:: HintDisabled:Level5:HintNum_0_InstructionNum_0"));
    // The stored count shows from level 4 on.
    EXPECT_TRUE(hints_->hintsQuantity.Get()->gameObject()->activeSelf());
}

// Level 1 has no hints: the button is hidden, and with it its look-alike and its highlight, which
// would otherwise show on their own where the button sits.
TEST_F(HintManagerTest, InALevelWithoutHintsNothingOfTheButtonShows) {
    Build(1);
    EXPECT_FALSE(button_->gameObject()->activeSelf());
    EXPECT_FALSE(disabled_->activeSelf());
    EXPECT_FALSE(highlight_->activeSelf());
    // In level 5 this pointer brings up the look-alike; here it must stay hidden.
    hints_->hintIndex = -1;
    Step();
    EXPECT_FALSE(disabled_->activeSelf());
    EXPECT_FALSE(highlight_->activeSelf());
}

TEST_F(HintManagerTest, AHintIsGivenOncePerPointerAndPastTheEndGivesTheLastRecord) {
    Build(2);
    hints_->UpdateHint();
    EXPECT_EQ(BarText(), kFirstHint);
    // Giving a hint uses up the pointer, which is what makes the button unusable after the next
    // frame.
    EXPECT_EQ(hints_->hintIndex, -1);
    EXPECT_FLOAT_EQ(Eng().time().TimeScale(), 1.0f);
    EXPECT_EQ(hintEvents_, 1);
    EXPECT_TRUE(log_.Contains("event Is:: ShowHint:Level2:HintNum_0_InstructionNum_0"));
    EXPECT_FALSE(marker_->activeSelf());
    Step();
    EXPECT_FALSE(button_->interactable());

    // Another part points past the end of the records: the last record and its guide.
    hints_->UpdateInstruction();
    // Two records have indexes 0 and 1, so 2 lies past the end and falls back to record 1.
    hints_->hintIndex = 2;
    Step();
    hints_->UpdateHint();
    EXPECT_EQ(BarText(), kLastHint);
    EXPECT_TRUE(marker_->activeSelf());
    EXPECT_TRUE(arrow_->activeSelf());
    EXPECT_EQ(hints_->hintIndex, -1);

    // Only a hidden level-2/3 object is the difference for obj; the count stays hidden below 4.
    EXPECT_FALSE(hints_->hintsQuantity.Get()->gameObject()->activeSelf());
}

TEST_F(HintManagerTest, InstructionsPastTheEndReadWellDoneAndStillNotify) {
    Build(6);
    EXPECT_EQ(instructionEvents_, 1);
    hints_->UpdateInstruction();
    EXPECT_EQ(BarText(), "Open the door.");
    hints_->UpdateInstruction();
    EXPECT_EQ(BarText(), "干得好.");
    hints_->UpdateInstruction();
    EXPECT_EQ(BarText(), "干得好.");
    // The index keeps growing past the two instructions: three updates take it from 0 to 3, and
    // the events go from 1 to 4.
    EXPECT_EQ(hints_->instructionIndex, 3);
    EXPECT_EQ(instructionEvents_, 4);
}

// One row of the price table: a level and whether its hint comes without a video.
struct LevelCase {
    int level;
    bool free;
};

class HintPriceTest : public HintManagerTest, public testing::WithParamInterface<LevelCase> {};

TEST_P(HintPriceTest, LevelsTwoAndThreeGiveAtOnceOthersAskForARewardedVideo) {
    const LevelCase c = GetParam();
    Build(c.level);
    hints_->UpdateHint();
    if (c.free) {
        EXPECT_EQ(BarText(), kFirstHint);
        EXPECT_EQ(services_->PendingRewardedCount(), 0u);
        EXPECT_TRUE(log_.Contains("免费"));
        return;
    }
    EXPECT_TRUE(log_.Contains("付费"));
    // The game is paused while the video is pending, and the bar keeps its instruction until the
    // result is in.
    EXPECT_FLOAT_EQ(Eng().time().TimeScale(), 0.0f);
    EXPECT_EQ(BarText(), "Find the key.");
    EXPECT_EQ(services_->PendingRewardedCount(), 1u);
    // The result is delivered by these frames even though the time scale is 0; it gives the hint
    // and lets time run again.
    Step(2);
    EXPECT_EQ(BarText(), kFirstHint);
    EXPECT_FLOAT_EQ(Eng().time().TimeScale(), 1.0f);
}

// Covers both free levels, the first level above them and one far beyond.
INSTANTIATE_TEST_SUITE_P(Levels, HintPriceTest,
                         testing::Values(LevelCase{2, true}, LevelCase{3, true}, LevelCase{4, false},
                                         LevelCase{16, false}));

TEST_F(HintManagerTest, AFailedOrForeignRewardedResultGivesNothing) {
    Build(7);
    auto& bus = services_->events();
    // Paused by hand, so that wrongly reacting to the foreign result would show as a time scale of
    // 1.
    Eng().time().SetTimeScale(0.0f);
    bus.Publish("test", engine::ServiceEvent{game::PublisherAds::kRewardedResultEventId, "relife", true});
    EXPECT_FLOAT_EQ(Eng().time().TimeScale(), 0.0f);
    EXPECT_EQ(hints_->hintIndex, 0);

    // After a failed video the game resumes but the pointer stays 0, so the player can ask for the
    // same hint again.
    services_->SetRewardedAnswer(engine::RewardedAnswer::Fail);
    hints_->UpdateHint();
    Step(2);
    EXPECT_FLOAT_EQ(Eng().time().TimeScale(), 1.0f);
    EXPECT_EQ(BarText(), "Find the key.");
    EXPECT_EQ(hints_->hintIndex, 0);
    EXPECT_EQ(hintEvents_, 0);
}

TEST_F(HintManagerTest, TheFreeHintRewardIsConsumedByTheNextHint) {
    // Level 3 gives hints at once, so the reward can be used without a video in between.
    Build(3);
    GameObject* offer = World().CreateGameObject("FreeHintOffer");
    auto* source = offer->AddComponent<game::HintSource>();
    source->hintManager = hints_;
    // Count, status, label and toast change within this call; no frame is run before the checks.
    source->FreeHintOnAdClosed();
    EXPECT_EQ(PreferenceManager::GetHintsNum(), 1);
    EXPECT_EQ(PreferenceManager::GetFreeHintStatus(), 1);
    EXPECT_EQ(hints_->hintsQuantity.Get()->text(), "1");
    EXPECT_EQ(toastText_->text(), "One hint has been awarded to you");
    EXPECT_TRUE(log_.Contains("event Is:: Gameplay:HintOffer:Received"));

    // Finds the free-hint status at 1, logs its use and sets it back to 0.
    hints_->UpdateHint();
    EXPECT_TRUE(log_.Contains("event Is:: Gameplay:HintOffer:Used"));
    EXPECT_TRUE(log_.Contains("event Is:: FreeHintConsumed:Level3:Hint_0_Instruction_0"));
    EXPECT_FALSE(log_.Contains("FreeHintTutorial:Used"));
    EXPECT_EQ(PreferenceManager::GetFreeHintStatus(), 0);
    // Giving a hint never lowers the stored count.
    EXPECT_EQ(PreferenceManager::GetHintsNum(), 1);
}

}  // namespace
