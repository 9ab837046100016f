#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class PathFinder;

// The HUD's enemy proximity gauge, from level 3 on. Once a second it measures the enemy's walking
// distance to the player (PathFinder) and turns the needle `Rotater` about z: 100 degrees at the
// edge of the range (min_distance) and beyond, down to -25 with the enemy on the player. Closer
// than half the range the warning sign (Alert, AlertIcon) shows; in the outer half it hides. The
// warning shows only on a change from hidden (`once` false), and `once` starts true, so the first
// warning of a level needs the enemy to pass through the outer half first. No path (distance 0)
// changes nothing.
class WitchIndicatorManager final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<WitchIndicatorManager>& type);

    static constexpr int kFirstLevel = 3;
    static constexpr float kStartSeconds = 1.0f;
    static constexpr float kRetrySeconds = 2.0f;
    static constexpr float kMeasureSeconds = 1.0f;
    static constexpr float kFarAngle = 100.0f;
    static constexpr float kSweepDegrees = 125.0f;  // from the edge of the range to the player

    engine::Handle<engine::GameObject> Rotater;
    engine::Handle<engine::GameObject> Enemy;  // written by an end cut-scene; not read here
    engine::Handle<engine::GameObject> Alert;
    engine::Handle<engine::GameObject> AlertIcon;
    float rem_distance = 0.0f;
    float curr_distance = 0.0f;
    float min_distance = 20.0f;
    bool once = true;
    engine::Handle<PathFinder> mPathFinder;

    void OnEnable() override;
    // The delayed start (invoked by name): measures when the gauge is active, else retries in 2 s.
    void StartIndicator();
    // One measurement: reads the distance and updates the needle and the warning.
    void UpdateIndicator();
    // The needle angle about z for a walking distance D (D > 0).
    [[nodiscard]] float NeedleAngle(float d) const;

private:
    engine::Task Measure();
};

}  // namespace game
