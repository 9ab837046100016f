#pragma once

#include "engine/audio/ListenerPose.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;
template <class T>
class TypeBuilder;

// Where sound is heard from: put one on every camera object that can be the only view. Of the
// live listeners, the one enabled most recently is used; the system reads its object's world
// pose every frame.
class AudioListener final : public Component {
public:
    static void Reflect(TypeBuilder<AudioListener>& type);

    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] ListenerPose Pose() const;

private:
    [[nodiscard]] AudioSystem* System();

    bool warnedNoSystem_ = false;
};

}  // namespace engine
