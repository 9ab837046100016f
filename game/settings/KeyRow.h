#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A row of the settings panel's keys page: the action's name, its keyboard key and a button that
// asks for a new one. While it waits, the next key pressed becomes the action's (escape cancels;
// gamepad buttons are not remapped); a key taken from another action leaves that action without
// a key, and the panel's warning line says so.
class KeyRow final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<KeyRow>& type);

    std::string action;
    engine::Handle<engine::Text> labelText;
    engine::Handle<engine::Text> keyText;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Bound to the row's change button.
    void Rebind();
    [[nodiscard]] bool Waiting() const { return waiting_; }
    // What the key text shows now.
    [[nodiscard]] std::string KeyLabel() const;

private:
    void StopWaiting();

    bool waiting_ = false;
    long long waitFrom_ = 0;
};

}  // namespace game
