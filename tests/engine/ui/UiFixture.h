#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/input/InputRegistration.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistration.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

#include <memory>
#include <string>

namespace testing_support {

// An engine with the input and UI modules on a 1280 x 720 screen.
class UiFixture : public EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterUiTypes(engine::TypeRegistry::Instance());
        engine::RegisterInputTypes(engine::TypeRegistry::Instance());
        input_ = &Eng().AddModule(std::make_unique<engine::InputSystem>());
        ui_ = &Eng().AddModule(std::make_unique<engine::UiSystem>());
    }

    engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        engine::GameObject* object = World().CreateGameObject(name);
        object->AddComponent<engine::Canvas>()->sortOrder = sortOrder;
        return object;
    }
    // An element covering `r` of its parent's rectangle (anchored at the parent's bottom-left,
    // pivot bottom-left), with a component T (an Image by default).
    template <class T = engine::Image>
    T* MakeElement(engine::GameObject* parent, const std::string& name, engine::Rect r) {
        engine::GameObject* object = World().CreateGameObject(name, parent);
        auto* rt = object->AddComponent<engine::RectTransform>();
        rt->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rt->SetPivot(glm::vec2(0.0f));
        rt->SetAnchoredPosition(glm::vec2(r.x, r.y));
        rt->SetSizeDelta(glm::vec2(r.width, r.height));
        return object->AddComponent<T>();
    }

    // A container filling its parent's rectangle.
    engine::GameObject* MakePanel(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* object = World().CreateGameObject(name, parent);
        auto* rt = object->AddComponent<engine::RectTransform>();
        rt->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        rt->SetSizeDelta(glm::vec2(0.0f));
        return object;
    }

    // Pushes a pointer event and runs one frame.
    void Press(int id, float x, float y) {
        input_->PushPointerDown(id, x, y);
        Step();
    }
    void Move(int id, float x, float y) {
        input_->PushPointerMove(id, x, y);
        Step();
    }
    void Release(int id, float x, float y) {
        input_->PushPointerUp(id, x, y);
        Step();
    }

    engine::InputSystem* input_ = nullptr;
    engine::UiSystem* ui_ = nullptr;
};

}  // namespace testing_support
