/*
 * Drives the instruction bar and the hint button from two separate indices: instructionIndex moves
 * forward through UpdateInstruction, while hintIndex selects a hint record and is spent by
 * GiveHint. ShowHint loads the lists behind both, and Update turns hintIndex into button states
 * frame by frame. A hint request enters through UpdateHint, which pauses the game and reaches
 * GiveHint either directly or through OnGiveHit once the advert result arrives; both routes have
 * to bring the time scale back to 1. Instruction and hint changes share one icon flash, held in
 * flash_, so a new flash replaces the old one.
 */
#include "game/ui/hud/HintManager.h"

#include "game/ads/PublisherAds.h"
#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/PreferenceManager.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintData.h"
#include "game/ui/hud/StartHighlighter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/services/ServiceEvent.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

engine::BasicCallBack HintManager::OnInstructionChanged;
engine::BasicCallBack HintManager::OnHintUpdate;

namespace {

constexpr const char* kPastLastInstruction = "干得好.";
constexpr const char* kPasswordTutorialTag = "PasswordTutorial";
constexpr const char* kHighlighterTag = "Highlighter";
constexpr const char* kMainCameraTag = "MainCamera";
constexpr float kShakeAmount = 10.0f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kFlashStepSeconds = 0.09f;
// Eight steps of 0.09 s make a flash of 0.72 s. The even count makes the last step (i = 7) an odd
// one, which already shows onIcon, so only the text colour changes when the normal look returns.
constexpr int kFlashSteps = 8;
constexpr float kCameraTurnSeconds = 0.5f;
constexpr float kPasswordButtonDelay = 3.0f;

// The bool exists to run this lambda during static initialisation, which registers the reset
// without any instance. Both events are static, so listeners would otherwise carry over a reset of
// the game's static state.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] {
        HintManager::OnInstructionChanged.Clear();
        HintManager::OnHintUpdate.Clear();
    });
    return true;
}();

// Start and UpdateHint both rely on this: a level added here gives its hints without an advert and
// also hides obj.
bool FreeHintLevel(int level) { return level == 2 || level == 3; }

}  // namespace

void HintManager::Reflect(engine::TypeBuilder<HintManager>& type) {
    type.Field("obj", &HintManager::obj)
        .Field("instructionBar", &HintManager::instructionBar)
        .Field("InstructionText", &HintManager::InstructionText)
        .Field("offIcon", &HintManager::offIcon)
        .Field("onIcon", &HintManager::onIcon)
        .Field("c1", &HintManager::c1)
        .Field("c2", &HintManager::c2)
        .Field("hintBtn", &HintManager::hintBtn)
        .Field("hintDisableBtn", &HintManager::hintDisableBtn)
        .Field("hintHighlightBtn", &HintManager::hintHighlightBtn)
        .Field("hintsQuantity", &HintManager::hintsQuantity)
        .Field("TutorialHint", &HintManager::TutorialHint)
        .Field("hintTutorialText", &HintManager::hintTutorialText)
        .Field("FreeHintTutorial", &HintManager::FreeHintTutorial)
        .Field("Pointer", &HintManager::Pointer)
        .Field("PassMachine", &HintManager::PassMachine)
        .Field("instructions", &HintManager::instructions)
        .Field("hints_data", &HintManager::hints_data)
        .Field("instructionIndex", &HintManager::instructionIndex)
        .Field("hintIndex", &HintManager::hintIndex)
        .Field("previousHintIndex", &HintManager::previousHintIndex)
        .Method("HideHintBar", &HintManager::HideHintBar)
        .Method("UpdateInstruction", &HintManager::UpdateInstruction)
        .Method("UpdateHint", &HintManager::UpdateHint)
        .Method("disableHintBtnPressed", &HintManager::disableHintBtnPressed)
        .Method("GiveHint", &HintManager::GiveHint)
        .Method("ShowHintTutorial", &HintManager::ShowHintTutorial)
        .Method("UpdateHintsQuantity", &HintManager::UpdateHintsQuantity)
        .Method("HintIconChange", &HintManager::HintIconChange)
        .Method("ShowPasswordButton", &HintManager::ShowPasswordButton);
}

// An empty handle counts as hidden. The test covers the object's own flag, so an object switched
// on under an inactive parent still counts as shown.
bool HintManager::Shown(const engine::Handle<engine::GameObject>& object) {
    const engine::GameObject* o = object.Get();
    return o && o->activeSelf();
}

void HintManager::SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void HintManager::Start() {
    rewardedToken_ = PublisherAds::SubscribeRewardedResult(engine(), this, &HintManager::OnGiveHit);
    const int level = Constant::CurrLevel;
    if (engine::Button* button = hintBtn.Get()) button->gameObject()->SetActive(LevelHasHints(level));
    SetShown(obj, !FreeHintLevel(level));
}

void HintManager::Update() {
    // Saved before anything else so that the last real index survives GiveHint setting hintIndex
    // to -1. With record 2 given, hintIndex is -1 and this stays 2.
    if (hintIndex >= 0) previousHintIndex = hintIndex;
    engine::Button* button = hintBtn.Get();
    // The look-alike and the highlight belong to the hint button: where the level hides it (one
    // without hints) they stay hidden too, or they would show on their own in its place.
    const bool buttonShown = button && button->gameObject()->activeSelf();
    // The highlight follows the state the button had at the end of the previous frame.
    if (!buttonShown) SetShown(hintHighlightBtn, false);
    else if (button->interactable()) SetShown(hintHighlightBtn, true);
    // Set after the highlight has read interactable(); moving it up would make the highlight
    // follow the current frame instead of the previous one.
    if (button) button->SetInteractable(hintIndex >= 0);
    const bool usable = button && button->interactable();
    // Reads the state just set, so the look-alike replaces the usable button in the same frame
    // that hintIndex is found to be -1.
    SetShown(hintDisableBtn, buttonShown && !usable);
    if (engine::Text* quantity = hintsQuantity.Get()) quantity->gameObject()->SetActive(Constant::CurrLevel > 3);
}

void HintManager::OnDisable() {
    // Stopping in the middle of a flash could leave the text in c2 or offIcon visible, hence the
    // normal look is restored by hand below.
    StopCoroutine(flash_);
    flash_ = {};
    SetNormalLook();
}

void HintManager::OnDestroy() {
    // The subscription holds a pointer to this component, so it has to end before the component
    // goes away.
    PublisherAds::UnsubscribeRewardedResult(engine(), rewardedToken_);
    rewardedToken_ = 0;
}

void HintManager::ShowHint(const std::vector<std::string>& Instructions, int levelDataHintIndex,
                           const std::vector<engine::Handle<HintData>>& HintsData) {
    if (auto* bar = instructionBar.Get(); bar && !bar->activeSelf()) bar->SetActive(true);
    instructions = Instructions;
    hints_data = HintsData;
    UpdateInstruction();
    UpdateHintsQuantity();
    // Assigned last: the log line and the OnInstructionChanged listeners inside UpdateInstruction
    // still see the earlier hintIndex, and a value set by such a listener is overwritten here.
    hintIndex = levelDataHintIndex;
}

void HintManager::HideHintBar() {
    if (auto* bar = instructionBar.Get()) bar->SetActive(false);
}

void HintManager::ShakeBar() {
    engine::GameObject* bar = instructionBar.Get();
    // The shake only decorates the bar; a world without tweens (some test scenes) goes without.
    if (!bar || !engine().GetModule<engine::TweenSystem>()) return;
    engine::Tweens::ShakePosition(*bar, {0.0f, kShakeAmount, 0.0f}, kShakeSeconds);
}

void HintManager::UpdateInstruction() {
    // Starts from -1, so the first call shows instruction 0. The index keeps growing past the end
    // of the list; it is neither clamped nor wrapped.
    ++instructionIndex;
    ShakeBar();
    // Must come before HintIconChange, which does nothing while the object is inactive.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    HintIconChange();
    // With three instructions, indices 0 to 2 read the list and index 3 or higher falls back to
    // the closing text. An empty list gives the closing text at once.
    const bool inside = instructionIndex >= 0 && instructionIndex < static_cast<int>(instructions.size());
    const std::string shown = inside ? instructions[static_cast<std::size_t>(instructionIndex)] : kPastLastInstruction;
    if (auto* text = InstructionText.Get()) text->SetText(shown);
    engine::Log::Info("HintManager: instruction " + std::to_string(instructionIndex) + " (hint record " +
                      std::to_string(hintIndex) + "): " + shown);
    // Raised last so that listeners find the new index and text in place.
    OnInstructionChanged.Invoke();
}

void HintManager::UpdateHint() {
    // In a free level GiveHint undoes this pause within the same call; otherwise the game stays
    // paused until OnGiveHit receives the video's result.
    engine().time().SetTimeScale(0.0f);
    if (FreeHintLevel(Constant::CurrLevel)) {
        engine::Log::Info("HintManager: 免费 (hint given without an advert)");
        GiveHint();
        return;
    }
    engine::Log::Info("HintManager: 付费 (hint behind a rewarded video)");
    PublisherAds::ShowRewardedVideo(engine(), PublisherAds::kGiveHint);
}

void HintManager::disableHintBtnPressed() {
    // Uses previousHintIndex because hintIndex is -1 while the hint button is unusable and would
    // not tell which hint came last.
    Constant::LogDesignEvent(DesignEvents::HintDisabled(Constant::CurrLevel, previousHintIndex, instructionIndex));
}

void HintManager::OnGiveHit(std::string_view /*sender*/, const engine::ServiceEvent& eventArgs) {
    if (!PublisherAds::IsRewardedResultFor(eventArgs, PublisherAds::kGiveHint)) return;
    if (eventArgs.success) {
        GiveHint();
        return;
    }
    // GiveHint is not reached on failure, so the pause set by UpdateHint has to be lifted here.
    // The hint index is kept, which leaves the button usable for another try.
    engine().time().SetTimeScale(1.0f);
}

void HintManager::GiveHint() {
    engine().time().SetTimeScale(1.0f);
    const int level = Constant::CurrLevel;
    // Logged before hintIndex is reset further down, so the event carries the index of the hint
    // being given.
    Constant::LogDesignEvent(DesignEvents::ShowHint(level, hintIndex, instructionIndex));

    // Status 1 is the mark HintSource sets when it awards a free hint. It is cleared at the end of
    // this block, so one award is reported as consumed once.
    if (PreferenceManager::GetFreeHintStatus() == 1) {
        // Runs for the first free hint used: it closes the tutorial overlay, shows the joystick
        // again and stores 1 so that later free hints skip this part.
        if (PreferenceManager::GetFreeHintTutorial() == 0) {
            Constant::LogDesignEvent(DesignEvents::kFreeHintTutorialUsed);
            SetShown(FreeHintTutorial, false);
            SetShown(Pointer, false);
            if (engine::GameObject* hudObject = scene().FindWithTag(Constant::TAG::HUD)) {
                if (HUD* hud = hudObject->GetComponent<HUD>()) SetShown(hud->joyStickControl, true);
            }
            PreferenceManager::SetFreeHintTutorial(1);
        }
        Constant::LogDesignEvent(DesignEvents::kHintOfferUsed);
        Constant::LogDesignEvent(DesignEvents::FreeHintConsumed(level, hintIndex, instructionIndex));
        PreferenceManager::SetFreeHintStatus(0);
    }

    // The visibility of TutorialHint doubles as the flag that the hint tutorial is running; hiding
    // it below keeps the next hint from repeating these steps.
    if (Shown(TutorialHint)) {
        engine::GameObject* player = scene().FindWithTag(Constant::TAG::PLAYER);
        if (level == 3 && player) {
            if (auto* controller = player->GetComponent<PlayerController>()) controller->ResetMovementAndRotationSpeeds();
        }
        SetShown(TutorialHint, false);
        if (level == 2) {
            engine::GameObject* rig = scene().FindWithTag(Constant::TAG::PLAYER_CAM);
            engine::GameObject* camera = scene().FindWithTag(kMainCameraTag);
            engine::GameObject* machine = PassMachine.Get();
            // The camera turn is optional: if an object or the tween module is missing, the
            // highlight and the delayed password button still follow.
            if (rig && camera && machine && engine().GetModule<engine::TweenSystem>()) {
                // Target minus eye gives the viewing direction: a machine at (4, 1, 6) seen from
                // (1, 1, 2) yields (3, 0, 4). The direction is measured from the camera, but the
                // rig is what turns.
                const glm::vec3 toMachine = machine->transform().position() - camera->transform().position();
                const glm::vec3 euler = engine::math::QuatToEuler(engine::math::LookRotation(toMachine));
                engine::Tweens::RotateTo(*rig, euler, kCameraTurnSeconds);
            }
            if (engine::GameObject* highlight = scene().FindWithTag(kHighlighterTag)) {
                if (auto* highlighter = highlight->GetComponent<StartHighlighter>()) highlighter->StartHighlight();
            }
            // The string has to match the name registered in Reflect. The three-second delay
            // outlasts the half-second camera turn.
            Invoke("ShowPasswordButton", kPasswordButtonDelay);
            Constant::LogDesignEvent(DesignEvents::LevelStep(level, DesignEvents::kHintTutorialEnd));
        }
    }

    if (hintIndex >= 0) {
        ShakeBar();
        if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
        HintIconChange();
        const int count = static_cast<int>(hints_data.size());
        // With three records, index 1 shows the second one, while index 5 falls through to the
        // last.
        if (hintIndex < count) {
            UpdateHintsQuantity();
            if (HintData* record = hints_data[static_cast<std::size_t>(hintIndex)].Get()) ShowRecord(*record);
        } else if (count > 0) {
            if (HintData* record = hints_data.back().Get()) ShowRecord(*record);
        } else {
            engine::Log::Warning(Describe() + ": hint " + std::to_string(hintIndex) +
                                 " asked for, but the level has no hint records");
        }
        // Reset after ShowRecord, which logs the index. From the next Update on, the button is
        // unusable until hintIndex is pointed at a record again.
        hintIndex = -1;
    }
    // Raised even when hintIndex was already -1 on entry and no record was shown.
    OnHintUpdate.Invoke();
}

void HintManager::ShowRecord(HintData& record) {
    if (auto* text = InstructionText.Get()) text->SetText(record.Hint);
    engine::Log::Info(Describe() + ": hint " + std::to_string(hintIndex) + " given: " + record.Hint +
                      (record.IsRedirectionRequired && record.RedirectPosition.Get()
                           ? ", guide to " + record.RedirectPosition.Get()->Path() : ""));
    if (!record.IsRedirectionRequired) return;
    record.StartRedirection();
    SetShown(record.RedirectPosition, true);
}

void HintManager::ShowHintTutorial(const std::string& hintTutorialinfo) {
    SetShown(TutorialHint, true);
    if (auto* text = hintTutorialText.Get()) text->SetText(hintTutorialinfo);
}

void HintManager::UpdateHintsQuantity() {
    if (auto* text = hintsQuantity.Get()) text->SetText(std::to_string(PreferenceManager::GetHintsNum()));
}

void HintManager::HintIconChange() {
    // Checks the parents as well: UpdateInstruction may have switched this object on while an
    // inactive parent still keeps it from flashing.
    if (!gameObject()->activeInHierarchy()) return;
    // A new flash takes over from one still running; both would end on the same look.
    StopCoroutine(flash_);
    flash_ = StartCoroutine(IconFlash());
}

engine::Task HintManager::IconFlash() {
    for (int i = 0; i < kFlashSteps; ++i) {
        // Even steps pair offIcon with c1 and odd steps pair onIcon with c2, so icon and colour
        // change together.
        const bool even = i % 2 == 0;
        SetShown(offIcon, even);
        SetShown(onIcon, !even);
        if (auto* text = InstructionText.Get()) text->color = even ? c1 : c2;
        co_await engine::WaitSeconds(kFlashStepSeconds);
    }
    SetNormalLook();
    // Drops the handle of the finished flash so that flash_ refers to a running one or to nothing.
    flash_ = {};
}

void HintManager::SetNormalLook() {
    if (auto* text = InstructionText.Get()) text->color = c1;
    SetShown(offIcon, false);
    SetShown(onIcon, true);
}

void HintManager::ShowPasswordButton() {
    engine::GameObject* tutorial = scene().FindWithTag(kPasswordTutorialTag);
    // The empty check protects front(), which is undefined on an empty container.
    if (!tutorial || tutorial->children().empty()) return;
    tutorial->children().front()->SetActive(true);
}

}  // namespace game
