#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A progress mark: when the player's camera rig (tag "PlayerCam") enters, "Level" L ":" + logEvent
// is sent and the object switches itself off. An empty logEvent does nothing and stays.
class TriggerForLogEvent : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TriggerForLogEvent>& type);

    std::string logEvent;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
