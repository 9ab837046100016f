#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

#include <string>
#include <typeinfo>

namespace game {

// The registered type name of TYPE ("SingeltonBase" when it is not registered): names the
// hidden object SingeltonBase creates.
[[nodiscard]] std::string SingeltonObjectName(const std::type_info& type);

// Base of a component type T of which the game uses one instance (class T : public
// SingeltonBase<T>). The first T to be created stores itself; Instance returns the stored one,
// else the first T a search of the scene finds, else a T on a new hidden service object (never
// found by searches, surviving scene loads). A T that overrides Awake calls SingeltonBase<T>::Awake.
template <class T>
class SingeltonBase : public engine::Component {
public:
    [[nodiscard]] static T* Instance(engine::Scene& scene) {
        if (T* stored = instance_.Get()) return stored;
        if (T* found = scene.FindObjectOfType<T>()) {
            instance_ = engine::Handle<T>(found);
            return found;
        }
        engine::GameObject* holder = scene.CreateGameObject(SingeltonObjectName(typeid(T)));
        holder->SetHiddenService(true);
        T* created = holder->template AddComponent<T>();
        instance_ = engine::Handle<T>(created);
        return created;
    }

    void Awake() override {
        if (!instance_.Get()) instance_ = engine::Handle<T>(static_cast<T*>(this));
    }

private:
    static inline engine::Handle<T> instance_;
};

}  // namespace game
