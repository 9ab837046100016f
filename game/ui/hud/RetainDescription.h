#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A description panel holding the level's objective. It freezes the game (time scale 0)
// whenever it is shown; its continue button resumes the game and hides the panel.
class RetainDescription final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<RetainDescription>& type);

    engine::Handle<engine::Text> DescriptionText;

    void OnEnable() override;
    void Start() override;
    void ContinueBtnPressed();
};

}  // namespace game
