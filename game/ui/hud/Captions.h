#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Subtitles for voice lines and captions for the sounds the player listens for (the enemy's
// scream and steps, doors): every frame it reads the captioned sources heard at the listener and
// shows the most recent ones, each for at least holdSeconds of real time after it was last heard,
// with an arrow toward a sound heard off to one side. Voice lines follow the subtitles setting,
// the other sounds the captions setting (both on by default). The panel shows only while a line
// does. Captions of clips that play on shared sources (doors) are registered at creation.
class Captions final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Captions>& type);

    engine::Handle<engine::Text> captionText;
    engine::Handle<engine::GameObject> panel;
    float holdSeconds = 1.5f;
    int maxLines = 3;

    void Awake() override;
    void Update() override;

    // The lines shown now (for tests), most recent first.
    [[nodiscard]] std::vector<std::string> Lines() const;

private:
    struct Line {
        std::string text;
        double lastHeard = 0.0;
    };
    std::vector<Line> lines_;
};

}  // namespace game
