#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// An offer card; its fields are scene content. LoadLevel loads the scene at position 2 of the
// build's scene list.
class OffersPanel final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<OffersPanel>& type);

    static constexpr int kSceneIndex = 2;

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Image> Image;
    engine::Handle<engine::Text> CompanyName;
    engine::Handle<engine::Text> PrizeValue;
    engine::Handle<engine::Text> City;
    engine::Handle<engine::Text> Info;
    engine::Handle<engine::GameObject> Featured;

    void LoadLevel();
};

}  // namespace game
