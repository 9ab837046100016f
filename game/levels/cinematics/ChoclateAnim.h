#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The enemy eating chocolate, seen through a small camera. Once its object is created, `cam`
// comes on at camOnTime ("CamOn") and three bites follow at 2, 4 and 6 s ("Bite"): each plays the
// object's own sound and takes a bar (ChoclateBar1 with ChoclateBase1, ChoclateBar2 with
// ChoclateBase2, then ChoclateBar3 alone); the first two show `particles`, and every bite hides
// them 2 s later ("HideParticles"), unless the next bite has just shown them again.
class ChoclateAnim final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ChoclateAnim>& type);

    static constexpr float kBiteSeconds[3] = {2.0f, 4.0f, 6.0f};
    static constexpr float kCrumbsSeconds = 2.0f;

    engine::Handle<engine::GameObject> cam;
    float camOnTime = 0.0f;
    engine::Handle<engine::GameObject> ChoclateBar1;
    engine::Handle<engine::GameObject> ChoclateBar2;
    engine::Handle<engine::GameObject> ChoclateBar3;
    engine::Handle<engine::GameObject> ChoclateBase1;
    engine::Handle<engine::GameObject> ChoclateBase2;
    engine::Handle<engine::GameObject> particles;

    void Awake() override;

    void CamOn();
    void Bite();
    void HideParticles();

private:
    void ShowCrumbs();

    engine::Handle<engine::AudioSource> biteSound_;
    double crumbsShownAt_ = -1.0e9;
    int bites_ = 0;
};

}  // namespace game
