#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Shows `snoring` (a looping snore) `time` seconds after it starts ("EnableSnoring").
class SnoringSound final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SnoringSound>& type);

    engine::Handle<engine::GameObject> snoring;
    float time = 2.5f;

    void Start() override;
    void EnableSnoring();
};

}  // namespace game
