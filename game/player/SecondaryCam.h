#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Camera;
class Image;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class NeighbourController;

// The picture-in-picture view (on the object tagged "SecondaryCamera"). It starts small in the
// top-left corner, viewport (0, 0.7, 0.3, 0.3) with origin bottom-left, and resize() flips it at
// once to enlarged, the top-left quarter (0, 0.5, 0.5, 0.5), or back; the rectangle follows over
// up to 2 s, each frame interpolating from where it is with a growing factor. Starting one resize
// stops the other. Each time the object is shown with a positive levelTime a countdown runs: the
// timer text shows the seconds left (a second behind the count), and levelTime + 1 s after the
// show the level fails through the enemy's controller unless the HUD has recorded a win.
class SecondaryCam final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SecondaryCam>& type);

    bool isExpanded = false;
    engine::Handle<engine::Camera> Cam;
    engine::Handle<engine::Text> timer;
    int levelTime = 0;
    engine::Sprite max;  // the resize button's icon while enlarged
    engine::Sprite min;  // and while small
    engine::Handle<engine::Image> expand;  // the resize button's image
    engine::Handle<NeighbourController> neighborController;  // unset: the enemy's (tag "Enemy")
    float StartY = 0.7f;
    float Width = 0.3f;
    float Height = 0.3f;
    float t = 0.0f;
    bool continueLoop = false;

    void Awake() override;
    void OnEnable() override;

    void resize();
    void setLevelTimer(int plevelTime);

private:
    engine::Task Resize(float y, float size);
    engine::Task Countdown();

    engine::CoroutineHandle enlarging_;
    engine::CoroutineHandle shrinking_;
};

}  // namespace game
