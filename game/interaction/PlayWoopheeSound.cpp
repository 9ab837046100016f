/*
 * Awake gathers the sounds, the first enemy contact starts the scare, and a delayed call by name
 * ends it. The sound coroutine and that delayed call run side by side from the same moment, and
 * neither waits for the other. The enemy is kept in child so that the second half can find it
 * again.
 */
#include "game/interaction/PlayWoopheeSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/Constant.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/Enemy_States.h"
#include "game/enemy/SeeAndDistractEnemy.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"

namespace game {

namespace {
constexpr float kSoundGap = 2.0f;
constexpr float kScareSeconds = 3.0f;
constexpr float kRunSpeed = 2.0f;
}  // namespace

void PlayWoopheeSound::Reflect(engine::TypeBuilder<PlayWoopheeSound>& type) {
    type.Field("child", &PlayWoopheeSound::child).Field("myAudioSources", &PlayWoopheeSound::myAudioSources);
    type.Method("disractAfterTime", &PlayWoopheeSound::disractAfterTime);
}

void PlayWoopheeSound::Awake() {
    myAudioSources.clear();
    // The search can also return sources on this object itself; they are filtered out, so only
    // sources on descendants join the sequence.
    for (engine::AudioSource* source : gameObject()->GetComponentsInChildren<engine::AudioSource>(true))
        if (source->gameObject() != gameObject()) myAudioSources.push_back(source);
}

void PlayWoopheeSound::OnTriggerEnter(engine::Collider& other) {
    if (fired_ || !other.CompareTag(Constant::TAG::ENEMY)) return;
    // The sphere stays enabled until the scare ends, so this flag is what keeps a second contact
    // from restarting the sounds and the timer.
    fired_ = true;
    engine::GameObject* enemy = other.gameObject();
    child = enemy;
    StartCoroutine(PlayInTurn());
    if (auto* patrol = enemy->GetComponent<WayPointMovement>()) patrol->StopEncounterCode();
    if (auto* noticing = scene().FindObjectOfType<SeeAndDistractEnemy>()) noticing->StopDistractCode();
    if (auto* agent = enemy->GetComponent<engine::NavMeshAgent>()) agent->SetSpeed(0.0f);
    if (auto* animation = enemy->GetComponentInChildren<EnemyAnimationController>()) animation->ChnageAnimationState(Enemy_States::Scared);
    Invoke("disractAfterTime", kScareSeconds);
}

engine::Task PlayWoopheeSound::PlayInTurn() {
    for (std::size_t i = 0; i < myAudioSources.size(); ++i) {
        // The gap comes before every source but the first: three sources start at 0, 2 and 4 s, so
        // the last one sounds after the enemy has begun to run. A source that no longer exists is
        // skipped but still takes up its gap.
        if (i > 0) co_await engine::WaitSeconds(kSoundGap);
        if (engine::AudioSource* source = myAudioSources[i].Get()) source->Play();
    }
}

void PlayWoopheeSound::disractAfterTime() {
    // The handle is resolved again because the enemy may have gone during the 3 s wait.
    if (engine::GameObject* enemy = child.Get()) {
        if (auto* patrol = enemy->GetComponent<WayPointMovement>()) {
            patrol->SetEnabled(true);
            if (auto* animation = enemy->GetComponentInChildren<EnemyAnimationController>())
                animation->ChnageAnimationState(Enemy_States::Run);
            if (auto* agent = enemy->GetComponent<engine::NavMeshAgent>()) agent->SetSpeed(kRunSpeed);
            // With an empty route or a lost first waypoint, the enemy still gets the Run state and
            // its speed, but no Distract call.
            const WayPoint* first = patrol->wayPointsData.empty() ? nullptr : patrol->wayPointsData.front().Get();
            if (first) patrol->Distract(first->transform().position(), Enemy_States::Run, kRunSpeed);
        }
    }
    // This stands outside the enemy check, so the sphere goes off even if the enemy is gone.
    if (auto* sphere = gameObject()->GetComponent<engine::SphereCollider>()) sphere->SetEnabled(false);
}

}  // namespace game
