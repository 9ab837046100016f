/*
 * Paints HUD pictures in memory from signed-distance formulas, with no image files involved. A
 * name is looked up in a table built on first use; the matching painter creates its own Canvas,
 * lays shapes on it from back to front, and converts the result to an 8-bit RGBA Bitmap. Distance
 * functions take a point in 0..1 picture units with y down and are combined by min and max, so a
 * pictogram is one function that is painted twice, as shadow and as white shape. Nothing painted
 * is kept between calls, so each request for a picture repeats the whole work.
 */
#include "engine/render/ProceduralIcons.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

// Side in pixels of most pictures. Shapes are given in fractions of the picture, so changing this
// alters sharpness and cost but not layout; painting time grows with its square, because each
// shape visits every pixel.
constexpr int kSize = 128;

// A picture built from shapes given as signed distances (pixels, negative inside), blended
// with one pixel of antialiasing, in 0..1 units of the picture (y down).
class Canvas {
public:
    // The buffer starts as transparent black, which is what premultiplied blending needs as its
    // empty ground.
    explicit Canvas(int size) : size_(size), pixels_(static_cast<std::size_t>(size) * size, glm::vec4(0.0f)) {}

    // Paints `colour` where distance(p) < 0 (p in 0..1 units).
    void Shape(const std::function<float(glm::vec2)>& distance, glm::vec4 colour) {
        const float px = 1.0f / static_cast<float>(size_);
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                const glm::vec2 p((static_cast<float>(x) + 0.5f) * px, (static_cast<float>(y) + 0.5f) * px);
                // Distances arrive in picture units, and dividing by px turns them into pixels. A
                // pixel centre exactly on the outline gets 0.5, one half a pixel inside gets 1,
                // and one half a pixel outside gets 0. At size 128 that half pixel is about 0.0039
                // units, so a distance function that is scaled wrongly would blur or harden the
                // edge.
                const float coverage = glm::clamp(0.5f - distance(p) / px, 0.0f, 1.0f);
                if (coverage <= 0.0f) continue;
                Over(pixels_[static_cast<std::size_t>(y) * size_ + x], colour, coverage);
            }
        }
    }
    // Paints with a colour that varies over the picture.
    void Shade(const std::function<float(glm::vec2)>& distance, const std::function<glm::vec4(glm::vec2)>& colour) {
        // Same sampling and edge rule as Shape. The colour function runs only for covered pixels,
        // though these include the antialiased fringe just outside the outline, so it must cope
        // with points slightly beyond the shape.
        const float px = 1.0f / static_cast<float>(size_);
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                const glm::vec2 p((static_cast<float>(x) + 0.5f) * px, (static_cast<float>(y) + 0.5f) * px);
                const float coverage = glm::clamp(0.5f - distance(p) / px, 0.0f, 1.0f);
                if (coverage <= 0.0f) continue;
                Over(pixels_[static_cast<std::size_t>(y) * size_ + x], colour(p), coverage);
            }
        }
    }

    // Converts the premultiplied float buffer to straight 8-bit RGBA, row 0 at the top. The canvas
    // is left unchanged.
    [[nodiscard]] Bitmap ToBitmap() const {
        Bitmap image;
        image.width = image.height = size_;
        image.rgba.resize(pixels_.size() * 4);
        for (std::size_t i = 0; i < pixels_.size(); ++i) {
            const glm::vec4 c = glm::clamp(pixels_[i], 0.0f, 1.0f);
            // Straight (not premultiplied) alpha, as the UI blends.
            const float a = c.a;
            // Undoes the premultiplication: a half-covered white pixel is stored as (0.5, 0.5,
            // 0.5, 0.5) and comes out as white with alpha 0.5. The zero test avoids dividing by
            // zero on pixels that were never painted.
            const glm::vec3 rgb = a > 0.0f ? glm::vec3(c) / a : glm::vec3(0.0f);
            image.rgba[i * 4 + 0] = static_cast<std::uint8_t>(std::lround(glm::clamp(rgb.r, 0.0f, 1.0f) * 255.0f));
            image.rgba[i * 4 + 1] = static_cast<std::uint8_t>(std::lround(glm::clamp(rgb.g, 0.0f, 1.0f) * 255.0f));
            image.rgba[i * 4 + 2] = static_cast<std::uint8_t>(std::lround(glm::clamp(rgb.b, 0.0f, 1.0f) * 255.0f));
            image.rgba[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
        }
        return image;
    }

private:
    // Premultiplied "over".
    static void Over(glm::vec4& dst, glm::vec4 src, float coverage) {
        // The incoming colour is straight and the stored one is premultiplied, so only the source
        // is multiplied by alpha here. For example, alpha 0.8 at coverage 0.5 gives a = 0.4, and
        // 0.6 of what was there before shows through. Passing an already premultiplied colour
        // would darken it twice.
        const float a = src.a * coverage;
        dst = glm::vec4(glm::vec3(src) * a + glm::vec3(dst) * (1.0f - a), a + dst.a * (1.0f - a));
    }

    int size_;
    std::vector<glm::vec4> pixels_;
};

float Circle(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }
// The radius r runs along the middle of the band and w is its full thickness, so Ring with r =
// 0.46 and w = 0.022 covers radii 0.449 to 0.471.
float Ring(glm::vec2 p, glm::vec2 c, float r, float w) { return std::abs(glm::length(p - c) - r) - w * 0.5f; }
float RoundBox(glm::vec2 p, glm::vec2 c, glm::vec2 half, float r) {
    // The half size includes the rounding: adding r shrinks the box to an inner core, and
    // subtracting r at the end grows it back with round corners. With half 0.46 and r 0.18 the
    // core reaches 0.28 from the centre. r should not exceed the smaller half extent, or the box
    // would grow past its stated size.
    const glm::vec2 q = glm::abs(p - c) - half + glm::vec2(r);
    // The first term is the distance for points outside the core, the second the negative depth
    // for points inside it; one of the two is zero at any point.
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float w) {
    const glm::vec2 pa = p - a, ba = b - a;
    // Projects p on the line and clamps to the ends, which gives the stroke round caps reaching w
    // / 2 beyond a and b. The two ends must differ, since equal ones would divide by zero.
    const float h = glm::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - w * 0.5f;
}
float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Negative inside a counter-clockwise or clockwise triangle.
    auto edge = [](glm::vec2 p, glm::vec2 a, glm::vec2 b) {
        const glm::vec2 e = b - a;
        const glm::vec2 n = glm::normalize(glm::vec2(e.y, -e.x));
        return glm::dot(p - a, n);
    };
    const float s = ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) > 0.0f ? 1.0f : -1.0f;
    return std::max({edge(p, a, b) * -s, edge(p, b, c) * -s, edge(p, c, a) * -s});
}
// Nearer of two shapes, so a point is inside when it is inside either one.
float Union(float a, float b) { return std::min(a, b); }
// Shape a with b removed, by intersecting a with the outside of b. The order of arguments matters.
// Intersecting two shapes is written as a plain std::max elsewhere in these painters.
float Cut(float a, float b) { return std::max(a, -b); }

const glm::vec4 kWhite(1.0f);
const glm::vec4 kShadow(0.0f, 0.0f, 0.0f, 0.45f);
const glm::vec2 kMid(0.5f);

// A pictogram: white shape with a soft dark edge under it, so it reads on light and dark.
void Pictogram(Canvas& c, const std::function<float(glm::vec2)>& shape) {
    // Sampling at p minus an offset moves the shape down by 0.012, and subtracting 0.02 from the
    // distance grows it by that much on all sides. At 128 pixels this is about 1.5 and 2.6 pixels.
    // The shadow has to be painted first, as later shapes cover earlier ones.
    c.Shape([&](glm::vec2 p) { return shape(p - glm::vec2(0.0f, 0.012f)) - 0.02f; }, kShadow);
    c.Shape(shape, kWhite);
}

Bitmap StickBase() {
    // This picture is 256 pixels a side, twice the others, so callers should take the size from
    // the Bitmap and not assume a common one.
    Canvas c(kSize * 2);
    c.Shade([](glm::vec2 p) { return Circle(p, kMid, 0.48f); },
            [](glm::vec2 p) {
                // d runs from 0 at the centre to 1 at the rim, so the opacity climbs from 0.35 to
                // 0.6 and the middle of the disc stays the clearest.
                const float d = glm::length(p - kMid) / 0.48f;
                return glm::vec4(0.08f, 0.1f, 0.14f, 0.35f + 0.25f * d * d);
            });
    c.Shape([](glm::vec2 p) { return Ring(p, kMid, 0.46f, 0.022f); }, glm::vec4(0.85f, 0.9f, 1.0f, 0.75f));
    c.Shape([](glm::vec2 p) { return Ring(p, kMid, 0.3f, 0.008f); }, glm::vec4(0.85f, 0.9f, 1.0f, 0.25f));
    for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(k) * 1.5707963f;
        // Unit direction for each quarter turn, with s at right angles to it. With y down, k = 0
        // gives d = (0, -1), pointing up, and s = (1, 0); the next steps go right, down and left.
        const glm::vec2 d(std::sin(a), -std::cos(a)), s(-d.y, d.x);
        const glm::vec2 tip = kMid + d * 0.42f;
        c.Shape([=](glm::vec2 p) { return Triangle(p, tip, tip - d * 0.07f + s * 0.06f, tip - d * 0.07f - s * 0.06f); },
                glm::vec4(0.9f, 0.95f, 1.0f, 0.8f));
    }
    return c.ToBitmap();
}

Bitmap StickKnob() {
    Canvas c(kSize);
    c.Shape([](glm::vec2 p) { return Circle(p, kMid + glm::vec2(0.0f, 0.03f), 0.44f); }, glm::vec4(0, 0, 0, 0.4f));
    c.Shade([](glm::vec2 p) { return Circle(p, kMid, 0.42f); },
            [](glm::vec2 p) {
                // Shading starts from a light spot up and left of the centre. The centre itself
                // lies about 0.144 from it, giving t = 0.24, while the far rim of the disc at
                // about 0.564 gives t = 0.94, nearly the darkest tone.
                const float t = glm::clamp(glm::length(p - glm::vec2(0.42f, 0.38f)) / 0.6f, 0.0f, 1.0f);
                return glm::vec4(glm::mix(glm::vec3(0.95f, 0.97f, 1.0f), glm::vec3(0.55f, 0.6f, 0.7f), t), 0.95f);
            });
    c.Shape([](glm::vec2 p) { return Ring(p, kMid, 0.28f, 0.025f); }, glm::vec4(0.4f, 0.45f, 0.55f, 0.6f));
    return c.ToBitmap();
}

Bitmap LookPad() {
    // Four arrow heads round an eye: drag here to look.
    Canvas c(kSize);
    for (int k = 0; k < 4; ++k) {
        const float a = static_cast<float>(k) * 1.5707963f;
        const glm::vec2 d(std::sin(a), -std::cos(a)), s(-d.y, d.x);
        const glm::vec2 tip = kMid + d * 0.46f;
        Pictogram(c, [=](glm::vec2 p) { return Triangle(p, tip, tip - d * 0.12f + s * 0.1f, tip - d * 0.12f - s * 0.1f); });
    }
    Pictogram(c, [](glm::vec2 p) {
        // Two overlapping circles, one shifted down and one up, leave a lens: its half height is
        // 0.26 - 0.17 = 0.09 and its half width about 0.2.
        const float lids = std::max(Circle(p, kMid + glm::vec2(0, 0.17f), 0.26f), Circle(p, kMid - glm::vec2(0, 0.17f), 0.26f));
        // Adding 0.02 to the distance shrinks the hole from radius 0.09 to 0.07. The dot of radius
        // 0.055 painted afterwards therefore keeps a thin gap around it.
        return Cut(lids, Circle(p, kMid, 0.09f) + 0.02f);
    });
    c.Shape([](glm::vec2 p) { return Circle(p, kMid, 0.055f); }, kWhite);
    return c.ToBitmap();
}

Bitmap Plate(glm::vec3 top, glm::vec3 bottom, glm::vec3 rim) {
    Canvas c(kSize);
    // The shadow plate is moved down by 0.02, so its lower edge lands exactly on the picture's
    // bottom at 0.5 + 0.02 + 0.48 = 1. Any larger offset or size would be clipped there.
    c.Shape([](glm::vec2 p) { return RoundBox(p, kMid + glm::vec2(0, 0.02f), glm::vec2(0.48f), 0.2f); },
            glm::vec4(0, 0, 0, 0.35f));
    c.Shade([](glm::vec2 p) { return RoundBox(p, kMid, glm::vec2(0.46f), 0.18f); },
            [=](glm::vec2 p) { return glm::vec4(glm::mix(top, bottom, p.y), 0.92f); });
    // Taking the absolute distance turns the filled box into an outline, here 0.012 to either
    // side. The rim spans half sizes 0.428 to 0.452, inside the 0.46 body, and its radius is
    // smaller by the same 0.02 as its half size, which keeps the corners concentric.
    c.Shape([](glm::vec2 p) { return std::abs(RoundBox(p, kMid, glm::vec2(0.44f), 0.16f)) - 0.012f; }, glm::vec4(rim, 0.9f));
    return c.ToBitmap();
}

Bitmap Slot() {
    Canvas c(kSize);
    c.Shade([](glm::vec2 p) { return RoundBox(p, kMid, glm::vec2(0.46f), 0.14f); },
            [](glm::vec2 p) { return glm::vec4(glm::mix(glm::vec3(0.08f, 0.09f, 0.12f), glm::vec3(0.16f, 0.17f, 0.22f), p.y), 0.85f); });
    c.Shape([](glm::vec2 p) { return std::abs(RoundBox(p, kMid, glm::vec2(0.44f), 0.12f)) - 0.014f; },
            glm::vec4(0.75f, 0.7f, 0.55f, 0.9f));
    c.Shape([](glm::vec2 p) { return std::abs(RoundBox(p, kMid, glm::vec2(0.38f), 0.08f)) - 0.006f; },
            glm::vec4(1.0f, 1.0f, 1.0f, 0.12f));
    return c.ToBitmap();
}

Bitmap SlotHighlight() {
    Canvas c(kSize);
    // A solid band covering half sizes 0.41 to 0.49, with a fainter one of the same colour painted
    // next from 0.38 to 0.52. The outer part of that second band is cut off by the picture's edge
    // at 0.5.
    c.Shape([](glm::vec2 p) { return std::abs(RoundBox(p, kMid, glm::vec2(0.45f), 0.14f)) - 0.04f; },
            glm::vec4(1.0f, 0.82f, 0.3f, 1.0f));
    c.Shape([](glm::vec2 p) { return std::abs(RoundBox(p, kMid, glm::vec2(0.45f), 0.14f)) - 0.07f; },
            glm::vec4(1.0f, 0.82f, 0.3f, 0.3f));
    return c.ToBitmap();
}

Bitmap Gauge() {
    // The proximity gauge's dial: a dark disc, a ring of ticks and the kid's face in the middle.
    Canvas c(kSize);
    c.Shape([](glm::vec2 p) { return Circle(p, kMid, 0.48f); }, glm::vec4(0.06f, 0.06f, 0.09f, 0.85f));
    c.Shape([](glm::vec2 p) { return Ring(p, kMid, 0.44f, 0.03f); }, glm::vec4(0.8f, 0.8f, 0.85f, 0.8f));
    for (int k = 0; k < 12; ++k) {
        // Twelve steps of 30 degrees, starting at the top and going clockwise. With their round
        // caps the ticks end at 0.4125, just short of the ring's inner edge at 0.425.
        const float a = static_cast<float>(k) * 0.5235988f;
        const glm::vec2 d(std::sin(a), -std::cos(a));
        c.Shape([=](glm::vec2 p) { return Segment(p, kMid + d * 0.34f, kMid + d * 0.4f, 0.025f); },
                glm::vec4(0.8f, 0.8f, 0.85f, 0.7f));
    }
    // A small ghostly head: round top, wavy hem, two eyes.
    const auto head = [](glm::vec2 p) {
        const float top = Circle(p, glm::vec2(0.5f, 0.46f), 0.17f);
        const float body = RoundBox(p, glm::vec2(0.5f, 0.56f), glm::vec2(0.17f, 0.1f), 0.02f);
        float hem = Union(top, body);
        for (int k = 0; k < 3; ++k) hem = Cut(hem, Circle(p, glm::vec2(0.39f + 0.11f * k, 0.7f), 0.045f));
        return hem;
    };
    c.Shape(head, glm::vec4(0.92f, 0.92f, 0.98f, 0.95f));
    c.Shape([](glm::vec2 p) { return Union(Circle(p, glm::vec2(0.44f, 0.46f), 0.035f), Circle(p, glm::vec2(0.56f, 0.46f), 0.035f)); },
            glm::vec4(0.7f, 0.05f, 0.05f, 1.0f));
    return c.ToBitmap();
}

Bitmap GaugeGlow() {
    // The danger glow over the dial (its image fills radially as the kid comes near).
    Canvas c(kSize);
    c.Shade([](glm::vec2 p) { return Circle(p, kMid, 0.49f); },
            [](glm::vec2 p) {
                // The cube keeps the middle faint and gathers the red at the rim: alpha is 0.15 at
                // the centre, about 0.24 halfway out and 0.85 at the edge.
                const float d = glm::length(p - kMid) / 0.49f;
                return glm::vec4(1.0f, 0.15f, 0.1f, 0.15f + 0.7f * d * d * d);
            });
    return c.ToBitmap();
}

using Painter = std::function<Bitmap()>;
using Icon = std::function<float(glm::vec2)>;

Bitmap IconOf(const Icon& shape) {
    Canvas c(kSize);
    Pictogram(c, shape);
    return c.ToBitmap();
}

float Eye(glm::vec2 p, bool shut) {
    if (shut) {
        // A closed lid with lashes.
        float lid = Cut(Circle(p, glm::vec2(0.5f, 0.2f), 0.42f), Circle(p, glm::vec2(0.5f, 0.16f), 0.36f));
        // Keeps only the part below y = 0.45, so the crescent left by the two circles becomes a
        // downward curve without its long upper horns.
        lid = std::max(lid, -(p.y - 0.45f));
        for (int k = -2; k <= 2; ++k) {
            const float x = 0.5f + 0.12f * static_cast<float>(k);
            // Lashes fan out from the middle: k = 0 hangs straight, while k = 2 goes from (0.74,
            // 0.6) to (0.80, 0.72).
            lid = Union(lid, Segment(p, glm::vec2(x, 0.6f), glm::vec2(x + 0.03f * static_cast<float>(k), 0.72f), 0.045f));
        }
        return lid;
    }
    // The lens has a half height of 0.32 - 0.2 = 0.12, a little less than the 0.13 hole, so the
    // white is split into a left and a right corner with the pupil between them. The pupil is
    // joined after the cut, otherwise the hole would remove it.
    const float lids = std::max(Circle(p, kMid + glm::vec2(0, 0.2f), 0.32f), Circle(p, kMid - glm::vec2(0, 0.2f), 0.32f));
    return Union(Cut(lids, Circle(p, kMid, 0.13f)), Circle(p, kMid, 0.07f));
}

float Bulb(glm::vec2 p) {
    const float glass = Union(Circle(p, glm::vec2(0.5f, 0.4f), 0.22f),
                              RoundBox(p, glm::vec2(0.5f, 0.6f), glm::vec2(0.1f, 0.08f), 0.03f));
    const float base = Union(RoundBox(p, glm::vec2(0.5f, 0.73f), glm::vec2(0.1f, 0.025f), 0.02f),
                             RoundBox(p, glm::vec2(0.5f, 0.8f), glm::vec2(0.08f, 0.025f), 0.02f));
    // The filament is a slot cut out of the glass, so it shows as a gap in the white. The base is
    // added after the cut and stays separate from the neck, whose lower edge at 0.68 lies above
    // the first band at 0.705.
    return Union(Cut(glass, Segment(p, glm::vec2(0.45f, 0.45f), glm::vec2(0.55f, 0.45f), 0.04f) + 0.0f), base);
}

float Pause(glm::vec2 p) {
    return Union(RoundBox(p, glm::vec2(0.37f, 0.5f), glm::vec2(0.08f, 0.28f), 0.03f),
                 RoundBox(p, glm::vec2(0.63f, 0.5f), glm::vec2(0.08f, 0.28f), 0.03f));
}

float Scroll(glm::vec2 p) {
    // Subtracting a box that is 0.06 smaller on each side leaves only the page's outline; the text
    // lines are then added inside the opening.
    float page = Cut(RoundBox(p, kMid, glm::vec2(0.28f, 0.34f), 0.05f), RoundBox(p, kMid, glm::vec2(0.22f, 0.28f), 0.02f));
    for (int k = 0; k < 3; ++k) {
        page = Union(page, Segment(p, glm::vec2(0.36f, 0.38f + 0.12f * k), glm::vec2(0.64f, 0.38f + 0.12f * k), 0.045f));
    }
    return page;
}

float Door(glm::vec2 p, bool open) {
    // Outer and inner box both end at y = 0.88, so the frame has two posts and a lintel but no
    // sill. Moving either box needs the other moved with it to keep that.
    const float frame = Cut(RoundBox(p, glm::vec2(0.5f, 0.52f), glm::vec2(0.24f, 0.36f), 0.02f),
                            RoundBox(p, glm::vec2(0.5f, 0.55f), glm::vec2(0.18f, 0.33f), 0.0f));
    if (!open) {
        // The closed leaf is 0.02 smaller than the opening on every side, which leaves a visible
        // gap to the frame, and the knob is a hole in it.
        return Union(frame, Cut(RoundBox(p, glm::vec2(0.5f, 0.55f), glm::vec2(0.16f, 0.31f), 0.0f),
                                Circle(p, glm::vec2(0.6f, 0.56f), 0.035f)));
    }
    // The leaf swung toward the viewer: a narrower slanted panel on the hinge side.
    const float leaf = Triangle(p, glm::vec2(0.32f, 0.22f), glm::vec2(0.32f, 0.88f), glm::vec2(0.5f, 0.8f));
    const float leaf2 = Triangle(p, glm::vec2(0.32f, 0.22f), glm::vec2(0.5f, 0.8f), glm::vec2(0.5f, 0.3f));
    return Union(frame, Union(leaf, leaf2));
}

float Key(glm::vec2 p) {
    const float bow = Cut(Circle(p, glm::vec2(0.32f, 0.5f), 0.16f), Circle(p, glm::vec2(0.32f, 0.5f), 0.07f));
    const float shaft = RoundBox(p, glm::vec2(0.6f, 0.5f), glm::vec2(0.22f, 0.045f), 0.02f);
    const float bits = Union(RoundBox(p, glm::vec2(0.72f, 0.6f), glm::vec2(0.035f, 0.08f), 0.01f),
                             RoundBox(p, glm::vec2(0.8f, 0.58f), glm::vec2(0.03f, 0.06f), 0.01f));
    // The shaft joins after the bow's hole has been cut, so the hole cannot bite into it where the
    // two overlap.
    return Union(bow, Union(shaft, bits));
}

float Runner(glm::vec2 p) {
    // Three speed chevrons: sprint.
    float s = 1e9f;
    // Each chevron is two strokes meeting at a point on the right, 0.18 further along than the
    // last. The large start value of s is neutral for Union, so the first stroke simply replaces
    // it.
    for (int k = 0; k < 3; ++k) {
        const float x = 0.28f + 0.18f * k;
        s = Union(s, Segment(p, glm::vec2(x, 0.28f), glm::vec2(x + 0.16f, 0.5f), 0.08f));
        s = Union(s, Segment(p, glm::vec2(x + 0.16f, 0.5f), glm::vec2(x, 0.72f), 0.08f));
    }
    return s;
}

float Hand(glm::vec2 p) {
    // A pointing hand: palm, index finger up, thumb.
    const float palm = RoundBox(p, glm::vec2(0.52f, 0.64f), glm::vec2(0.17f, 0.16f), 0.07f);
    // The finger reaches down to 0.56, past the palm's top at 0.48, so the union shows one outline
    // without a break.
    const float finger = RoundBox(p, glm::vec2(0.44f, 0.36f), glm::vec2(0.055f, 0.2f), 0.05f);
    const float thumb = Segment(p, glm::vec2(0.36f, 0.66f), glm::vec2(0.24f, 0.54f), 0.1f);
    return Union(Union(palm, finger), thumb);
}

float Cross(glm::vec2 p) {
    return Union(Segment(p, glm::vec2(0.3f, 0.3f), glm::vec2(0.7f, 0.7f), 0.1f),
                 Segment(p, glm::vec2(0.7f, 0.3f), glm::vec2(0.3f, 0.7f), 0.1f));
}

struct Entry {
    const char* name;
    Painter paint;
    // Corner size for nine-slice drawing as a fraction of the side, 0 for none. It must enclose
    // the rounded corners: the plates' corners end by 0.24 from the edge, hence 0.25 holds them,
    // and the slots' end by 0.2, within 0.22. Increasing a radius in a painter means checking this
    // too.
    float slice;
};

const std::vector<Entry>& Entries() {
    // Built once, on the first call, and shared by all three lookups below. Rows hold painters,
    // not pictures, so building the table paints nothing.
    static const std::vector<Entry> entries = {
        {"ui_stick_base", StickBase, 0.0f},
        {"ui_stick_knob", StickKnob, 0.0f},
        {"ui_look_pad", LookPad, 0.0f},
        {"ui_slot", Slot, 0.22f},
        {"ui_slot_highlight", SlotHighlight, 0.22f},
        {"ui_gauge", Gauge, 0.0f},
        {"ui_gauge_glow", GaugeGlow, 0.0f},
        {"ui_plate", [] { return Plate({0.22f, 0.25f, 0.32f}, {0.1f, 0.11f, 0.15f}, {0.7f, 0.74f, 0.85f}); }, 0.25f},
        {"ui_plate_green", [] { return Plate({0.2f, 0.42f, 0.28f}, {0.08f, 0.2f, 0.12f}, {0.6f, 0.9f, 0.65f}); }, 0.25f},
        {"ui_plate_gold", [] { return Plate({0.5f, 0.42f, 0.16f}, {0.24f, 0.19f, 0.06f}, {1.0f, 0.85f, 0.45f}); }, 0.25f},
        {"ui_plate_red", [] { return Plate({0.55f, 0.18f, 0.14f}, {0.26f, 0.06f, 0.05f}, {1.0f, 0.6f, 0.5f}); }, 0.25f},
        {"icon_hide", [] { return IconOf([](glm::vec2 p) { return Eye(p, true); }); }, 0.0f},
        {"icon_eye", [] { return IconOf([](glm::vec2 p) { return Eye(p, false); }); }, 0.0f},
        {"icon_hint", [] { return IconOf(Bulb); }, 0.0f},
        {"icon_pause", [] { return IconOf(Pause); }, 0.0f},
        {"icon_objective", [] { return IconOf(Scroll); }, 0.0f},
        {"icon_door_open", [] { return IconOf([](glm::vec2 p) { return Door(p, true); }); }, 0.0f},
        {"icon_door_close", [] { return IconOf([](glm::vec2 p) { return Door(p, false); }); }, 0.0f},
        {"icon_key", [] { return IconOf(Key); }, 0.0f},
        {"icon_sprint", [] { return IconOf(Runner); }, 0.0f},
        {"icon_hand", [] { return IconOf(Hand); }, 0.0f},
        {"icon_close", [] { return IconOf(Cross); }, 0.0f},
    };
    return entries;
}

}  // namespace

// Exact, case-sensitive match by linear search, stopping at the first hit. Callers that need a
// picture repeatedly should keep the result.
Bitmap ProceduralIcons::Paint(std::string_view name) {
    for (const Entry& e : Entries()) {
        if (name == e.name) return e.paint();
    }
    return {};
}

// Reads the table without painting. An unknown name also gives 0, so the result cannot tell a
// missing picture from one that is stretched whole.
float ProceduralIcons::SliceBorder(std::string_view name) {
    for (const Entry& e : Entries()) {
        if (name == e.name) return e.slice;
    }
    return 0.0f;
}

// Names come in table order and each is accepted by Paint and SliceBorder.
std::vector<std::string> ProceduralIcons::Names() {
    std::vector<std::string> names;
    for (const Entry& e : Entries()) names.emplace_back(e.name);
    return names;
}

}  // namespace engine
