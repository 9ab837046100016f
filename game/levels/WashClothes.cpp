/*
 * Plays a laundry cycle as a chain of delayed calls, each step queuing the next: LoadMachine,
 * RunMachine, OpenDoor, Unload. The whole run takes 0.5 + 1.0 + 2.0 + 0.8 = 4.3 s. washing_ spans
 * it from the trigger to the last step, so two chains never overlap.
 */
#include "game/levels/WashClothes.h"

#include "game/core/Constant.h"
#include "game/enemy/ReactionSupport.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {

// Gives null for an unset handle as well as for an object without an Animator; the two helpers
// below then do nothing, so a missing part doesn't stop the cycle.
engine::Animator* AnimatorOf(const engine::Handle<engine::GameObject>& object) {
    engine::GameObject* o = object.Get();
    return o ? o->GetComponent<engine::Animator>() : nullptr;
}

void SetAnimatorOn(const engine::Handle<engine::GameObject>& object, bool on) {
    if (engine::Animator* animator = AnimatorOf(object)) animator->SetEnabled(on);
}

void SetDoor(const engine::Handle<engine::GameObject>& door, int value) {
    if (engine::Animator* animator = AnimatorOf(door)) animator->SetInteger("Anim", value);
}

}  // namespace

// The method names must stay equal to the strings given to Invoke, since the steps are called by
// name.
void WashClothes::Reflect(engine::TypeBuilder<WashClothes>& type) {
    type.Field("DirtyCloth", &WashClothes::DirtyCloth)
        .Field("CleanCloth", &WashClothes::CleanCloth)
        .Field("door", &WashClothes::door)
        .Field("Machine", &WashClothes::Machine)
        .Field("place", &WashClothes::place)
        .Method("LoadMachine", &WashClothes::LoadMachine)
        .Method("RunMachine", &WashClothes::RunMachine)
        .Method("OpenDoor", &WashClothes::OpenDoor)
        .Method("Unload", &WashClothes::Unload);
}

void WashClothes::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER_CAM) || washing_) return;
    washing_ = true;
    engine::Log::Info(Describe() + ": the wash starts");
    ReactionSupport::SetShown(DirtyCloth, true);
    // The door's animator goes on before any "Anim" value is set, and stays on until Unload.
    SetAnimatorOn(door, true);
    SetAnimatorOn(DirtyCloth, true);
    Invoke("LoadMachine", 0.5f);
}

void WashClothes::LoadMachine() {
    ReactionSupport::SetShown(DirtyCloth, false);
    SetDoor(door, 1);
    Invoke("RunMachine", 1.0f);
}

void WashClothes::RunMachine() {
    SetAnimatorOn(Machine, true);
    Invoke("OpenDoor", 2.0f);
}

void WashClothes::OpenDoor() {
    SetDoor(door, 0);
    // These 0.8 s let the door swing open before Unload stops its animator.
    Invoke("Unload", 0.8f);
}

void WashClothes::Unload() {
    ReactionSupport::SetShown(CleanCloth, true);
    SetAnimatorOn(CleanCloth, true);
    ReactionSupport::SetShown(place, true);
    SetAnimatorOn(door, false);
    ReactionSupport::SetShown(DirtyCloth, false);
    // Cleared last: from here a new entry can start another cycle.
    washing_ = false;
}

}  // namespace game
