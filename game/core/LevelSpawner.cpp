/*
 * Turns a level number into a playable level in two passes. Awake settles the number and shares it
 * through currentLevel and Constant::CurrLevel; Start then copies the matching template and feeds
 * its LevelData to the inventory, hints, player and enemy. currentLevelObject links the passes to
 * later calls: EnableScaryChild and GetEncounterTime read their settings from that copy, so they
 * have nothing to work with until CopyLevelTemplate has succeeded. Objects missing from the scene
 * are skipped, in several cases with a warning.
 */
#include "game/core/LevelSpawner.h"

#include "game/core/Constant.h"
#include "game/core/LevelData.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/WayPointMovement.h"
#include "game/interaction/Inventory.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"

#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

#include <string>

namespace game {

// Static, so the value outlives any one spawner and stays readable after its scene is gone, until
// the next Awake or a statics reset.
int LevelSpawner::currentLevel = 1;

namespace {

// Above every other component: the level must be known before any other creation step reads
// Constant::CurrLevel.
constexpr int kSpawnerPriority = 1000000;
constexpr const char* kHideModuleTag = "HideModule";

// The initializer exists for its side effect: it registers the reset during static initialization,
// and the bool only gives the lambda something to initialize.
[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] { LevelSpawner::currentLevel = 1; });
    return true;
}();

// An unset handle is silently ignored, so scenes may leave optional objects unassigned.
void SetActiveIfSet(const engine::Handle<engine::GameObject>& handle, bool active) {
    if (auto* object = handle.Get()) object->SetActive(active);
}

}  // namespace

void LevelSpawner::Reflect(engine::TypeBuilder<LevelSpawner>& type) {
    type.Field("levelEp1", &LevelSpawner::levelEp1)
        .Field("levelEp2", &LevelSpawner::levelEp2)
        .Field("levelEp3", &LevelSpawner::levelEp3)
        .Field("scaryChild", &LevelSpawner::scaryChild)
        .Field("Player", &LevelSpawner::Player)
        .Field("playerCam", &LevelSpawner::playerCam)
        .Field("innerHouseElements", &LevelSpawner::innerHouseElements)
        .Field("inventory", &LevelSpawner::inventory)
        .Field("currentLevelObject", &LevelSpawner::currentLevelObject)
        .Method("EnableScaryChild", &LevelSpawner::EnableScaryChild)
        .Method("CreateExploreLevel", &LevelSpawner::CreateExploreLevel)
        .Priority(kSpawnerPriority);
}

void LevelSpawner::Awake() {
    int level = 0;
    // A replay request is used once: it is cleared as it is read, so the next load goes back to
    // the stored level. The stored level itself is not changed by a replay.
    if (Constant::ReplayLevel > 0) {
        level = Constant::ReplayLevel;
        Constant::ReplayLevel = 0;
    } else {
        level = PreferenceManager::getCurrentLevel();
    }
    currentLevel = level;
    Constant::CurrLevel = level;
    engine::Log::Info("LevelSpawner: level " + std::to_string(level) + " of episode " + std::to_string(Constant::CurrEP));

    // Level 6 brings hiding in through its hide tutorial, and finishing that tutorial is the
    // level's only win. A mark left from an earlier attempt would skip the tutorial, so every
    // start of level 6 begins with it unplayed.
    if (level == 6) PreferenceManager::setHideTutorialPlayed(0);

    // Levels 1 and 2 switch the inner house off and level 3 onwards switches it on. Both cases are
    // set explicitly, so the state saved in the scene does not matter.
    SetActiveIfSet(innerHouseElements, Constant::CurrLevel > 2);
}

// The order matters: the template copy must exist before tools, hints or positions can be read
// from it, and EnableScaryChild looks the same copy up again through currentLevelObject. Without
// usable level data the method stops early, with only the witch indicator already handled.
void LevelSpawner::Start() {
    HUD* hud = FindHud();
    if (Constant::CurrLevel <= 2 && hud) SetActiveIfSet(hud->WitchIndicator, false);

    LevelData* data = CopyLevelTemplate();
    if (!data) return;

    if (auto* inv = inventory.Get()) inv->FetchAllTools(data->toolsForLevel);

    // Hiding is unavailable up to and including level 6 at this point, so both the first child of
    // the tagged object and the HUD button are switched off.
    if (Constant::CurrLevel <= 6) {
        if (engine::GameObject* hideModule = scene().FindWithTag(kHideModuleTag)) {
            if (engine::GameObject* first = hideModule->GetChild(0)) first->SetActive(false);
        } else {
            engine::Log::Warning(Describe() + ": no object tagged HideModule to hide");
        }
        if (hud) SetActiveIfSet(hud->HideBtn, false);
    }

    // Episode 2 shows no hint bar; the other episodes pass the level's instructions and hint
    // records to the hint manager.
    if (Constant::CurrEP == 2) {
        HideHintBar();
    } else {
        engine::GameObject* hintObject = scene().FindWithTag(Constant::TAG::HINT);
        if (HintManager* hints = hintObject ? hintObject->GetComponent<HintManager>() : nullptr) {
            hints->ShowHint(data->instructions, data->levelDataHintIndex, data->HintsDetails);
        } else {
            engine::Log::Warning(Describe() + ": no HintManager on an object tagged Hint for the level's instructions");
        }
    }

    PlacePlayer(*data);

    // Without a start cinematic the enemy is placed straight away, and the return keeps the line
    // that hides it below from undoing that.
    if (!data->isStartCinematicOn) {
        EnableScaryChild();
        return;
    }
    // The start cinematic places the enemy when it closes; until then it is not in the level.
    SetActiveIfSet(scaryChild, false);
}

// Can run from Start or later, since it takes everything from the current level copy. Each early
// exit leaves the enemy either untouched or, when the level does not use it, inactive.
void LevelSpawner::EnableScaryChild() {
    const LevelData* data = CurrentLevelData();
    if (!data) {
        engine::Log::Warning(Describe() + ": EnableScaryChild before a level was built");
        return;
    }
    engine::GameObject* enemy = scaryChild.Get();
    if (!enemy) {
        engine::Log::Warning(Describe() + ": no scaryChild to place");
        return;
    }
    if (!data->shouldChildEnableInLevel) {
        enemy->SetActive(false);
        return;
    }
    // Without a ChildStartPosition the enemy keeps its present place and is still activated.
    if (const engine::GameObject* start = data->ChildStartPosition.Get()) {
        enemy->transform().SetPositionAndRotation(start->transform().position(), start->transform().rotation());
    }
    // The enemy is moved before it is activated, so it does not appear at its old position first,
    // and it is already active when Init starts the patrol.
    enemy->SetActive(true);
    auto* patrol = enemy->GetComponent<WayPointMovement>();
    if (!patrol) {
        engine::Log::Warning(Describe() + ": " + enemy->Path() + " has no WayPointMovement to start");
        return;
    }
    patrol->Init(data->ChildlevelWayPoints, data->WaitBeforeWaypointMovement, data->ChildWaypointLoopMovement,
                 data->shouldChildMoveRandomly, false, data->enemyCounterTime);
}

int LevelSpawner::GetEncounterTime() const {
    const LevelData* data = CurrentLevelData();
    return data ? data->enemyCounterTime : 0;
}

// Skips the inventory, the enemy and the HUD changes made by Start. The player is placed from the
// new copy, which also becomes currentLevelObject.
void LevelSpawner::CreateExploreLevel() {
    LevelData* data = CopyLevelTemplate();
    if (!data) return;
    PlacePlayer(*data);
    HideHintBar();
}

LevelData* LevelSpawner::CurrentLevelData() const {
    // Looked up on each call instead of cached, so the result follows currentLevelObject and
    // becomes null once the handle no longer resolves.
    const engine::GameObject* copy = currentLevelObject.Get();
    return copy ? copy->GetComponent<LevelData>() : nullptr;
}

LevelData* LevelSpawner::CopyLevelTemplate() {
    // Episodes 3 and 2 have their own lists; any other episode value falls back to levelEp1.
    const std::vector<engine::Handle<engine::GameObject>>& list =
        Constant::CurrEP == 3 ? levelEp3 : (Constant::CurrEP == 2 ? levelEp2 : levelEp1);
    // Levels count from 1 and list positions from 0: level 3 reads entry 2, while level 0 gives -1
    // and is rejected by the range check below.
    const int index = currentLevel - 1;
    const engine::GameObject* levelTemplate =
        index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get() : nullptr;
    // Covers both a level outside the list and an entry whose handle is empty.
    if (!levelTemplate) {
        engine::Log::Error(Describe() + ": no template for level " + std::to_string(currentLevel) + " in the list of episode " +
                           std::to_string(Constant::CurrEP) + " (" + std::to_string(list.size()) + " entries)");
        return nullptr;
    }
    engine::GameObject* copy = scene().Instantiate(*levelTemplate);
    // Stored before the LevelData check, so a copy without that component stays in the scene and
    // CurrentLevelData then returns null for it.
    currentLevelObject = copy;
    auto* data = copy->GetComponent<LevelData>();
    if (!data) engine::Log::Error(Describe() + ": level template " + levelTemplate->Path() + " has no LevelData");
    return data;
}

void LevelSpawner::PlacePlayer(const LevelData& data) {
    const engine::GameObject* start = data.PlayerStartPosition.Get();
    if (!start) {
        engine::Log::Warning(Describe() + ": the level has no PlayerStartPosition");
        return;
    }
    // Both values are copied before anything moves, so the player and the camera rig get the same
    // facing even if moving one object were to affect the marker.
    const glm::vec3 position = start->transform().position();
    const glm::quat rotation = start->transform().rotation();
    if (auto* body = Player.Get()) body->transform().SetPositionAndRotation(position, rotation);
    // The rig is only turned; its position is left alone.
    if (auto* rig = playerCam.Get()) rig->transform().SetRotation(rotation);
}

void LevelSpawner::HideHintBar() {
    // Unlike the lookup in Start, a missing hint manager is not logged, since there is then no bar
    // to hide.
    engine::GameObject* hintObject = scene().FindWithTag(Constant::TAG::HINT);
    if (HintManager* hints = hintObject ? hintObject->GetComponent<HintManager>() : nullptr) hints->HideHintBar();
}

HUD* LevelSpawner::FindHud() const {
    engine::GameObject* hudObject = scene().FindWithTag(Constant::TAG::HUD);
    return hudObject ? hudObject->GetComponent<HUD>() : nullptr;
}

}  // namespace game
