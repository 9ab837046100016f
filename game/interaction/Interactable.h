#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/ui/UiEvent.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HintManager;
class HUD;
class Inventory;
class PlayerController;
class SoundManager;

// A tap-to-use object: a trigger zone that, when the player's camera rig (tagged "PlayerCam")
// walks in and the object can see the player (a ray from this object toward the player's
// pointForMyRaycast whose first hit is tagged "Player"), shows the shared interaction button and
// makes it trigger this object. The button runs onInteraction, a fixed list of side effects set
// up in the scene: hide the button, switch this zone off, log a design event, reset or cancel the
// enemy's encounter, swap effects, advance the hint, win the level, fly mObject into the camera.
// The zone entered last owns the button (the HUD's button named "interactionBtn" unless the scene
// names another). Subclasses change the action.
//
// onInteracted is raised at the end of every use, so scene data can bind level responses to it.
class Interactable : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Interactable>& type);

    struct RayHit {
        engine::Handle<engine::GameObject> object;  // none when the ray hit nothing
        glm::vec3 point{0.0f};
        float distance = 0.0f;
    };

    int hintIndexAfterAction = -1;
    int enemyEncounterResetValue = 0;
    float waitTimeForLevelComplete = 2.0f;
    float targetEnableTime = 0.0f;
    float mObjectTime = 0.0f;
    bool isTutorial = false;  // turn the view toward this object when the button shows
    bool preciseInteraction = true;
    bool shouldUpdateHint = true;
    bool showLevelComplete = false;
    bool shouldSendLog = false;
    bool shouldResetEnemyEncounterTimer = false;
    bool shouldStopEnemyEncounterCode = false;
    std::string logEvent;  // logged as "Level" + level + ":" + logEvent
    engine::Handle<engine::GameObject> interactionBtn;
    engine::Handle<engine::GameObject> playerCam;  // the rig that entered last
    engine::Handle<engine::GameObject> mObject;    // flown into the camera and hidden by the action
    engine::Handle<engine::GameObject> player;     // the rig (tag "PlayerCam"), found when created
    engine::Handle<engine::GameObject> relatedParticle;
    engine::Handle<engine::GameObject> targetParticle;
    engine::Handle<engine::Collider> objCol;
    engine::Handle<HUD> mHud;
    engine::Handle<Inventory> myInventory;
    engine::Handle<PlayerController> playerController;
    engine::Handle<HintManager> hintManager;
    engine::Handle<SoundManager> soundObject;
    engine::UiEvent<> onInteracted;
    RayHit hit;

    // Finds the button when none is set, the rig, the HUD, the inventory, the player controller,
    // the hint manager and the sound manager.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The action (the interaction button's run-time listener).
    virtual void onInteraction();
    // The collect sequence: lift mObject 0.5 m, fly it halfway to the rig, hide it.
    virtual engine::Task CollectObject(engine::Handle<engine::GameObject> collectObj);
    // Shows targetParticle (invoked by name "EnableTarget").
    void EnableTarget();

protected:
    // The base zone entry: line of sight, the button, the tutorial view turn.
    void EnterZone(engine::Collider& other);
    // The base zone exit: the button hides and forgets this object.
    void ExitZone(engine::Collider& other);
    // The line-of-sight test toward the player's pointForMyRaycast (recorded in hit).
    [[nodiscard]] bool PlayerInSight();
    // Shows interactionBtn and makes it trigger this object alone (scene-wired listeners stay).
    void TakeButton();
    void ReleaseButton();
    [[nodiscard]] HintManager* Hints();
    [[nodiscard]] HUD* Hud();
    [[nodiscard]] Inventory* FindInventory();
    // Logs "Level" + level + ":" + logEvent when shouldSendLog and logEvent is set.
    void SendLog() const;
    // The two encounter flags on the enemy's patrol.
    void ApplyEncounterFlags() const;
    void TurnRigTowardThis(float seconds);
};

}  // namespace game
