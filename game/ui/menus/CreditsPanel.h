#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The Menu's Credits panel: who made the models the game shows, under which licence. The
// lines come from the model catalogs (the content generator writes them from
// content/models/credits.json); on start they fill the list text, and the scrolled content grows
// to hold them. Open and Close are the Menu buttons' methods.
class CreditsPanel final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<CreditsPanel>& type);

    std::vector<std::string> lines;
    engine::Handle<engine::Text> list;
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::GameObject> window;
    float lineHeight = 30.0f;

    void Start() override;
    void Open();
    void Close();
};

}  // namespace game
