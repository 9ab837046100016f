#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The machine-room switch-over, each time its object is activated: switchMachineDoor turns to
// (0, 180, -90) over 2 s; from 1 s the redLights go off one by one, 0.2 s apart, switchSound
// playing at each ("SwitchNextLight"); after the last millSound plays and secondCinematic shows.
class EnableRedControls final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnableRedControls>& type);

    static constexpr float kDoorSeconds = 2.0f;
    static constexpr float kFirstLightSeconds = 1.0f;
    static constexpr float kLightStepSeconds = 0.2f;

    engine::Handle<engine::GameObject> switchMachineDoor;
    std::vector<engine::Handle<engine::GameObject>> redLights;
    engine::Handle<engine::AudioSource> switchSound;
    engine::Handle<engine::AudioSource> millSound;
    engine::Handle<engine::GameObject> secondCinematic;

    void OnEnable() override;

    void SwitchNextLight();

private:
    std::size_t nextLight_ = 0;
};

}  // namespace game
