#pragma once

#include "game/enemy/ANIMATION_STATES.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
class NavMeshAgent;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class Animation_Controller;
class SoundManager;
class WayPointMovementNPC;

// A guard character (tagged "NPC", or "Penelope" for the one that calls the others): taps, chase
// and stun. Tapping the "Penelope" guard sends every guard tagged "NPC" to where the player
// stands; a tapped guard with a PocketObject drops it 3 s later. Alert starts a chase that gives
// up when the remaining path is longer than escapeRange; Stunned stops the guard for its time and
// 4 s more. Alert and Stunned have no caller in the game; scene events may use them.
class NPC_Controller final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<NPC_Controller>& type);

    static constexpr float kPassSeconds = 0.2f;
    static constexpr float kChaseSpeed = 3.0f;
    static constexpr float kPocketDropSeconds = 3.0f;
    static constexpr float kRecoverSeconds = 4.0f;

    engine::Handle<WayPointMovementNPC> wayPointMovement;  // on the same object, taken at start
    engine::Handle<engine::NavMeshAgent> NavAgent;
    float distanceForPlayerCatch = 1.25f;
    float escapeRange = 35.0f;
    engine::Handle<Animation_Controller> npcAnimationController;
    engine::Handle<SoundManager> soundMgr;  // looked up at start
    bool isAlert = false;
    bool stunned = false;
    engine::Handle<engine::GameObject> PocketObject;
    ANIMATION_STATES NPC_rehabilate_State = ANIMATION_STATES::IDLE;
    float NPC_rehabilate_NavAgentSpeed = 0.0f;
    engine::Handle<engine::GameObject> Target;

    void Start() override;
    void OnMouseDown() override;

    void Alert(engine::GameObject* pTarget);
    void Stunned(float stunTime);
    void onLevelFailed() {}
    // The delayed pocket drop (invoked by name): shows the item and detaches it in place.
    void DropPocketObject();

private:
    engine::Task Chase();
    engine::Task Stun(float stunTime);
    void GiveUp();
    void SetState(ANIMATION_STATES state);
    [[nodiscard]] engine::NavMeshAgent* Agent() const;
};

}  // namespace game
