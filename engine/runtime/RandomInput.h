#pragma once

#include <cstdint>
#include <random>

#include <glm/vec2.hpp>

namespace engine {

class Engine;

// Seeded random touches and keys for soak runs, fed to the input system before each frame as a
// restless player would: a thumb now and then on the movement stick's corner, pushed about for a
// few seconds; a finger dragging across the look side; taps anywhere (buttons, popups, menus);
// and now and then a key (the back key included). The same seed gives the same input.
class RandomInput {
public:
    RandomInput(Engine& engine, std::uint64_t seed);
    void BeforeFrame(float frameSeconds);

private:
    struct Finger {
        int id = 0;
        bool held = false;
        glm::vec2 at{0.0f};
        glm::vec2 velocity{0.0f};  // pixels per second
        float left = 0.0f;         // seconds until it lifts
    };

    float Uniform(float lo, float hi);
    bool Chance(float perSecond, float frameSeconds);
    void MoveFinger(Finger& finger, float frameSeconds, float speed);

    Engine& engine_;
    std::mt19937_64 random_;
    Finger stick_;
    Finger look_;
    Finger tap_;
    const char* heldKey_ = nullptr;
    float keyLeft_ = 0.0f;
};

}  // namespace engine
