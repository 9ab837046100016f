#pragma once

namespace engine {

// Chooses the share of the window's size (in each direction) the 3D scene is drawn at, from how
// long frames take: it steps down while frames run over the budget and back up once they are
// well within it, never below `minimum`. Fixed, it keeps one scale.
class ResolutionScale {
public:
    explicit ResolutionScale(float budgetSeconds = 1.0f / 30.0f, float minimum = 0.5f);

    // Takes the time the last frame's work took; returns the scale for the next frame.
    float Update(float frameSeconds);
    // Keeps `scale` (clamped to minimum..1) from now on; Adapt() lets it follow frame times again.
    void Fix(float scale);
    void Adapt();

    [[nodiscard]] float scale() const { return scale_; }
    [[nodiscard]] bool fixed() const { return fixed_; }

private:
    float budget_;
    float minimum_;
    float scale_ = 1.0f;
    float average_ = 0.0f;  // frame time, smoothed
    int wait_ = 0;          // frames before the next change, so the average can show the last one
    bool fixed_ = false;
};

}  // namespace engine
