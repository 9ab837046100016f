#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace engine {
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Makes room on the HUD for something a level shows over the view (the picture-in-picture
// camera in the top-left corner): while this object is shown, each of `targets` is moved by
// `offset` (canvas units); hiding it moves them back. The targets are object paths ("/HUD/Hintbar"),
// looked up each time it is shown, so a level template can name HUD elements of the scene. A
// target that a finished tween of its own put back (the instruction bar's shake restores where it
// started) is moved to its shifted place again.
class ShiftWhileShown final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ShiftWhileShown>& type);

    std::vector<std::string> targets;
    glm::vec2 offset{0.0f};

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Moved {
        engine::Handle<engine::RectTransform> rect;
        glm::vec2 home{0.0f};  // where it stood before the shift
        bool shifted = false;
    };
    std::vector<Moved> moved_;
};

}  // namespace game
