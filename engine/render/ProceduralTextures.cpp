/*
 * Computes opaque 256 x 256 surface pictures from arithmetic alone, so the same name gives the
 * same pattern on each run of a build. A table maps each name to a painter, a function from a uv
 * position to a colour, and Fill samples it at each pixel centre. Painters combine a few shared
 * tools: an integer hash for per-tile variation, wrapping noise for grain and stains, and a grid
 * function for joints. They keep no state, and the seeds passed in the table are what separate one
 * surface's randomness from another's.
 */
#include "engine/render/ProceduralTextures.h"

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace engine {
namespace {

// Side of each picture in pixels. It also bounds useful detail: noise with 256 cells already has
// one lattice cell per pixel.
constexpr int kSize = 256;

// Mixes lattice coordinates and a seed into scattered bits. The arithmetic is unsigned, so
// overflow wraps by definition and the result is repeatable. Changing any constant alters the look
// of every texture.
std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 374761393u + y * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float Random01(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    // Keeps 24 bits because a float can hold each such integer exactly. Both 0 and 1 can occur, so
    // scaling the result to an array index would need a guard at the top end.
    return static_cast<float>(Hash(x, y, seed) & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Value noise on a lattice of `cells` per side that wraps, so the picture tiles.
float Noise(float u, float v, int cells, std::uint32_t seed) {
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = Smooth(x - static_cast<float>(x0)), fy = Smooth(y - static_cast<float>(y0));
    auto at = [&](int i, int j) {
        // Adding cells before the second remainder keeps negative indices in range. With 8 cells
        // and u = 0.98, x is 7.84, so the right neighbour is index 8, which wraps to 0 and matches
        // the picture's left edge. cells must be positive.
        const auto wi = static_cast<std::uint32_t>(((i % cells) + cells) % cells);
        const auto wj = static_cast<std::uint32_t>(((j % cells) + cells) % cells);
        return Random01(wi, wj, seed);
    };
    const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return glm::mix(glm::mix(a, b, fx), glm::mix(c, d, fx), fy);
}

// Fractal noise in 0..1: octaves of doubling frequency and halving weight.
float Fbm(float u, float v, int cells, int octaves, std::uint32_t seed) {
    float sum = 0.0f, weight = 0.5f, total = 0.0f;
    for (int o = 0; o < octaves; ++o) {
        // Doubling a whole cell count keeps each octave wrapping, and the seed step stops the
        // octaves from repeating one another's pattern.
        sum += Noise(u, v, cells << o, seed + static_cast<std::uint32_t>(o) * 17u) * weight;
        total += weight;
        weight *= 0.5f;
    }
    // Dividing by the summed weights restores the 0..1 range: three octaves add up to 0.5 + 0.25 +
    // 0.125 = 0.875. At least one octave is needed, or this is 0 / 0.
    return sum / total;
}

glm::vec3 Hex(std::uint32_t rgb) {
    // Unpacks 0xRRGGBB. No colour space conversion happens here or in Fill, so an unmodified
    // colour is written back as the same bytes.
    return glm::vec3(static_cast<float>((rgb >> 16) & 0xFF), static_cast<float>((rgb >> 8) & 0xFF),
                     static_cast<float>(rgb & 0xFF)) / 255.0f;
}

using Painter = std::function<glm::vec3(float u, float v)>;

// Runs the painter once per pixel, 65536 times, in row order. Painters may overshoot 0..1, since
// the clamp below happens before the conversion to bytes.
Bitmap Fill(const Painter& paint) {
    Bitmap image;
    image.width = image.height = kSize;
    image.rgba.resize(static_cast<std::size_t>(kSize) * kSize * 4);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Sampling at centres keeps u and v strictly between 0 and 1, so floor(u * n) in the
            // painters stays within 0 to n - 1.
            const float u = (static_cast<float>(x) + 0.5f) / kSize, v = (static_cast<float>(y) + 0.5f) / kSize;
            const glm::vec3 c = glm::clamp(paint(u, v), 0.0f, 1.0f);
            std::uint8_t* p = image.rgba.data() + (static_cast<std::size_t>(y) * kSize + x) * 4;
            p[0] = static_cast<std::uint8_t>(std::lround(c.r * 255.0f));
            p[1] = static_cast<std::uint8_t>(std::lround(c.g * 255.0f));
            p[2] = static_cast<std::uint8_t>(std::lround(c.b * 255.0f));
            p[3] = 255;
        }
    }
    return image;
}

// 0 on a line of the grid of `n` cells (width `w` in cell fractions), 1 inside the cells.
float Grout(float u, float v, float nu, float nv, float w) {
    const float fu = u * nu - std::floor(u * nu), fv = v * nv - std::floor(v * nv);
    // Distance to the nearest grid line, measured in cells. With 8 cells and w = 0.06, u = 0.13
    // falls 0.04 past a line and gives about 0.26, partway through the fade between 0.03 and 0.06.
    // Cell counts must be whole numbers for the grid to meet itself at the picture's edges.
    const float du = std::min(fu, 1.0f - fu), dv = std::min(fv, 1.0f - fv);
    return glm::smoothstep(w * 0.5f, w, std::min(du, dv));
}

// Planks running along u: `rows` rows, each cut at a staggered joint, with grain.
glm::vec3 Planks(float u, float v, int rows, glm::vec3 light, glm::vec3 dark, std::uint32_t seed) {
    const float row = std::floor(v * static_cast<float>(rows));
    const auto r = static_cast<std::uint32_t>(row);
    // One random shift per row staggers the joints. Taking the fraction of u + joint lets a plank
    // run across the picture's edge and continue on the other side.
    const float joint = Random01(r, 7, seed);
    float along = u + joint;
    along -= std::floor(along);
    const float plank = std::floor(along * 2.0f);  // two lengths per repeat
    // Brightness per plank, from 0.82 to 1.12, keyed by row and plank so that it is constant along
    // its whole length.
    const float shade = 0.82f + 0.3f * Random01(r, static_cast<std::uint32_t>(plank), seed + 3);
    const float grain = Fbm(u * 1.0f, v * 0.25f + row * 0.37f, 32, 3, seed + 11);
    // v * rows grows by 1 per row, so the sine passes through four and a half light and dark
    // cycles across each plank. The grain term bends these lines so they do not look ruled.
    const float rings = 0.5f + 0.5f * std::sin((v * rows * 9.0f + grain * 14.0f) * 3.14159f);
    // The blend factor stays between 0.35 and 1, so the dark colour never appears unmixed before
    // shading.
    glm::vec3 c = glm::mix(dark, light, 0.35f + 0.4f * rings * grain + 0.25f * grain) * shade;
    const float fv = v * rows - row;
    const float fa = along * 2.0f - plank;
    // The two limits differ because fv is a fraction of a row and fa a fraction of half the
    // picture. The product is 0 on either kind of joint, where the colour drops to 0.45 of its
    // value.
    const float seam = glm::smoothstep(0.0f, 0.04f, std::min(fv, 1.0f - fv)) *
                       glm::smoothstep(0.0f, 0.008f, std::min(fa, 1.0f - fa));
    return c * (0.45f + 0.55f * seam);
}

glm::vec3 Tiles(float u, float v, int n, glm::vec3 a, glm::vec3 b, glm::vec3 grout, bool checker, std::uint32_t seed) {
    const int i = static_cast<int>(std::floor(u * n)), j = static_cast<int>(std::floor(v * n));
    // The colours alternate by parity, so a checkered pattern needs an even n to continue
    // correctly across the picture's edge; the one checkered entry uses 8.
    glm::vec3 tile = checker && ((i + j) % 2 != 0) ? b : a;
    tile *= 0.93f + 0.12f * Random01(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j), seed);
    tile *= 0.94f + 0.1f * Fbm(u, v, 16, 3, seed + 5);
    return glm::mix(grout, tile, Grout(u, v, static_cast<float>(n), static_cast<float>(n), 0.06f));
}

glm::vec3 Bricks(float u, float v, int rows, glm::vec3 brick, glm::vec3 mortar, std::uint32_t seed) {
    const float row = std::floor(v * static_cast<float>(rows));
    // Odd rows move by half a brick. rows has to be even, so that the column count is whole and
    // the last row differs in parity from the first when the picture repeats.
    const float shift = std::fmod(row, 2.0f) * 0.5f;
    const float cols = static_cast<float>(rows) / 2.0f;
    float x = u * cols + shift;
    const float col = std::floor(x);
    x -= col;
    const float y = v * rows - row;
    const float edge = std::min(std::min(x, 1.0f - x) * 2.0f / static_cast<float>(rows) * cols, std::min(y, 1.0f - y));
    const float m = glm::smoothstep(0.05f, 0.09f, edge);
    // In a shifted row the last brick is cut by the picture's edge. With 16 rows there are 8
    // columns, x reaches almost 8.5, and column 8 wraps to 0, so both halves get the same shade.
    const auto wc = static_cast<std::uint32_t>(static_cast<int>(col) % static_cast<int>(cols));
    glm::vec3 c = brick * (0.8f + 0.35f * Random01(wc, static_cast<std::uint32_t>(row), seed));
    c *= 0.85f + 0.25f * Fbm(u, v, 32, 3, seed + 2);
    return glm::mix(mortar * (0.9f + 0.2f * Fbm(u, v, 64, 2, seed + 9)), c, m);
}

glm::vec3 Plaster(float u, float v, glm::vec3 base, float rough, std::uint32_t seed) {
    const float n = Fbm(u, v, 8, 5, seed);
    const float speck = Fbm(u, v, 64, 2, seed + 3);
    // With noise in 0..1 the factor runs from 1 - rough to 1 + rough, and noise of 0.5 leaves the
    // base colour as it is. For rough = 0.1 that is 0.9 to 1.1.
    return base * (1.0f - rough + rough * 2.0f * (0.6f * n + 0.4f * speck));
}

glm::vec3 Concrete(float u, float v, glm::vec3 base, std::uint32_t seed) {
    glm::vec3 c = Plaster(u, v, base, 0.18f, seed);
    // Only noise above 0.62 stains, which leaves separate blotches; the darkest lose 30 percent.
    const float stain = glm::smoothstep(0.62f, 0.8f, Fbm(u, v, 4, 4, seed + 21));
    c *= 1.0f - 0.3f * stain;
    // Slab joints.
    return c * (0.7f + 0.3f * Grout(u, v, 2.0f, 2.0f, 0.012f));
}

glm::vec3 Stripes(float u, float v, glm::vec3 a, glm::vec3 b, int count, std::uint32_t seed) {
    // A whole number of sine periods across u makes the stripes join at the edge. The smoothstep
    // below then flattens the wave into bands with short soft borders.
    const float s = 0.5f + 0.5f * std::sin(u * static_cast<float>(count) * 6.28318f);
    glm::vec3 c = glm::mix(a, b, glm::smoothstep(0.35f, 0.65f, s));
    return c * (0.92f + 0.12f * Fbm(u, v, 16, 3, seed));
}

// Wallpaper: a lattice of small diamonds on a ground, with faint age stains.
glm::vec3 Damask(float u, float v, glm::vec3 ground, glm::vec3 figure, int n, std::uint32_t seed) {
    float x = u * n - std::floor(u * n) - 0.5f, y = v * n - std::floor(v * n) - 0.5f;
    // Adding the absolute offsets gives a distance whose contours are diamonds, 0 at the cell's
    // centre and 1 at its corners. The filled diamond ends near 0.26, and the outline lies roughly
    // between 0.36 and 0.46.
    const float d = std::abs(x) + std::abs(y);
    const float diamond = 1.0f - glm::smoothstep(0.2f, 0.26f, d);
    const float ring = glm::smoothstep(0.36f, 0.4f, d) * (1.0f - glm::smoothstep(0.42f, 0.46f, d));
    glm::vec3 c = glm::mix(ground, figure, std::max(diamond, ring * 0.7f));
    const float age = Fbm(u, v, 4, 4, seed);
    return c * (0.86f + 0.22f * age);
}

glm::vec3 Dots(float u, float v, glm::vec3 ground, glm::vec3 dot1, glm::vec3 dot2, int n, std::uint32_t seed) {
    const int i = static_cast<int>(std::floor(u * n)), j = static_cast<int>(std::floor(v * n));
    const float x = u * n - static_cast<float>(i) - 0.5f, y = v * n - static_cast<float>(j) - 0.5f;
    const float r = std::sqrt(x * x + y * y);
    const float star = 1.0f - glm::smoothstep(0.16f, 0.2f, r);
    // Alternates the two dot colours by parity, which again asks for an even n if the picture is
    // to tile.
    const glm::vec3 dot = ((i + j) % 2 == 0) ? dot1 : dot2;
    return glm::mix(ground, dot, star) * (0.9f + 0.15f * Fbm(u, v, 8, 3, seed));
}

glm::vec3 Carpet(float u, float v, glm::vec3 base, std::uint32_t seed) {
    const float fibre = Fbm(u, v, 128, 2, seed);
    const float cloud = Fbm(u, v, 4, 4, seed + 7);
    // With a single cell the grid lines fall on the picture's own edges, so each repeat carries a
    // frame up to 25 percent darker.
    const float border = 1.0f - 0.25f * (1.0f - Grout(u, v, 1.0f, 1.0f, 0.08f));
    return base * (0.75f + 0.3f * fibre + 0.15f * cloud) * border;
}

glm::vec3 Flagstones(float u, float v, glm::vec3 base, std::uint32_t seed) {
    // Irregular slabs: a jittered grid whose nearest centre gives the slab.
    const int n = 3;
    float best = 9.0f, second = 9.0f;
    std::uint32_t id = 0;
    // Starts one cell before the picture and ends one after, because the nearest centre of a point
    // close to the edge may belong to a neighbouring repeat.
    for (int j = -1; j <= n; ++j) {
        for (int i = -1; i <= n; ++i) {
            // Only the random keys are wrapped; the position below uses the unwrapped i and j.
            // Column -1 thus repeats column 2's jitter one picture width to the left, which is
            // what makes the slabs tile.
            const auto wi = static_cast<std::uint32_t>((i + n) % n), wj = static_cast<std::uint32_t>((j + n) % n);
            const float cx = (static_cast<float>(i) + 0.2f + 0.6f * Random01(wi, wj, seed)) / n;
            const float cy = (static_cast<float>(j) + 0.2f + 0.6f * Random01(wi, wj, seed + 1)) / n;
            const float d = std::hypot(u - cx, v - cy);
            if (d < best) {
                // The old nearest must move to second before it is overwritten, and id has to
                // change together with best so that the slab's shade follows its centre.
                second = best;
                best = d;
                id = wi * 31u + wj;
            } else if (d < second) {
                second = d;
            }
        }
    }
    // Where two centres are almost equally near, the point is on a border. Distances of 0.117 and
    // 0.120 differ by 0.003, below 0.004, and give pure joint colour.
    const float gap = glm::smoothstep(0.004f, 0.012f, second - best);
    glm::vec3 c = base * (0.8f + 0.3f * Random01(id, 3, seed)) * (0.8f + 0.3f * Fbm(u, v, 16, 4, seed + 4));
    return glm::mix(base * 0.35f, c, gap);
}

glm::vec3 Grass(float u, float v, std::uint32_t seed) {
    const float blades = Fbm(u, v, 64, 3, seed);
    const float patches = Fbm(u, v, 4, 3, seed + 5);
    const glm::vec3 dark = Hex(0x1B2A17), light = Hex(0x3A5428), dry = Hex(0x4A4A2A);
    // Dry colour replaces at most 60 percent of the green, so blades still show in the patches.
    return glm::mix(glm::mix(dark, light, blades), dry, glm::smoothstep(0.55f, 0.8f, patches) * 0.6f);
}

glm::vec3 Leaves(float u, float v, std::uint32_t seed) {
    const float a = Fbm(u, v, 32, 3, seed), b = Fbm(u, v, 8, 3, seed + 3);
    return glm::mix(Hex(0x0E2010), Hex(0x2E5A26), glm::smoothstep(0.35f, 0.75f, a * 0.7f + b * 0.3f));
}

glm::vec3 Shingles(float u, float v, std::uint32_t seed) {
    const int rows = 8;
    const float row = std::floor(v * rows);
    float x = u * 8.0f + std::fmod(row, 2.0f) * 0.5f;
    const float col = std::floor(x);
    const float fy = v * rows - row;
    const float fx = x - col;
    // The remainder gives a shingle cut by the picture's edge one shade on both sides, as column 8
    // of a shifted row becomes column 0.
    glm::vec3 c = Hex(0x34343C) * (0.75f + 0.4f * Random01(static_cast<std::uint32_t>(col) % 8u, static_cast<std::uint32_t>(row), seed));
    c *= 0.6f + 0.4f * fy;  // each row darkens toward the overlap
    // Dark gaps are drawn only between neighbours in a row. Rows are told apart by the jump in
    // brightness from 1.0 back to 0.6 where fy restarts.
    return c * glm::smoothstep(0.0f, 0.05f, std::min(fx, 1.0f - fx)) * (0.9f + 0.2f * Fbm(u, v, 32, 2, seed));
}

glm::vec3 Water(float u, float v, std::uint32_t seed) {
    const float w = Fbm(u, v, 8, 4, seed);
    return glm::mix(Hex(0x0E3A48), Hex(0x3A8AA0), glm::smoothstep(0.4f, 0.75f, w));
}

glm::vec3 Panels(float u, float v, glm::vec3 base, std::uint32_t seed) {
    glm::vec3 c = Plaster(u, v, base, 0.08f, seed);
    return c * (0.82f + 0.18f * Grout(u, v, 2.0f, 2.0f, 0.02f));
}

glm::vec3 Metal(float u, float v, glm::vec3 base, std::uint32_t seed) {
    // Scaling u by 0.05 leaves about 3 noise cells across u against 64 across v, which stretches
    // the noise into streaks along u.
    const float brushed = Fbm(u * 0.05f, v, 64, 2, seed);
    const float rust = glm::smoothstep(0.65f, 0.85f, Fbm(u, v, 4, 4, seed + 1));
    return glm::mix(base * (0.85f + 0.3f * brushed), Hex(0x5A3A22), rust * 0.5f);
}

struct Entry {
    const char* name;
    Painter paint;
};

const std::vector<Entry>& Entries() {
    // Filled on the first call and then reused. The last number in most rows is the seed; giving a
    // new surface one of its own keeps its pattern from matching another's.
    static const std::vector<Entry> entries = {
        {"wood_floor", [](float u, float v) { return Planks(u, v, 8, Hex(0x9A6A40), Hex(0x4A2E1A), 1); }},
        {"dark_wood_floor", [](float u, float v) { return Planks(u, v, 6, Hex(0x6A4428), Hex(0x2A1A10), 2); }},
        {"parquet", [](float u, float v) {
             // Herringbone-like blocks: planks turned a quarter in alternate squares.
             const int i = static_cast<int>(std::floor(u * 4)), j = static_cast<int>(std::floor(v * 4));
             // Position inside one of the 4 x 4 squares, again 0 to 1, so each square shows the
             // same small plank picture. Swapping the two coordinates in alternate squares turns
             // it, and the even count keeps the alternation intact across the edges.
             const float lu = u * 4 - static_cast<float>(i), lv = v * 4 - static_cast<float>(j);
             const bool turn = (i + j) % 2 != 0;
             return Planks(turn ? lv : lu, turn ? lu : lv, 3, Hex(0xA87848), Hex(0x5A3A20), 3);
         }},
        {"kitchen_tiles", [](float u, float v) { return Tiles(u, v, 8, Hex(0xC8C4B4), Hex(0x2A2C30), Hex(0x7A7668), true, 4); }},
        {"bathroom_tiles", [](float u, float v) { return Tiles(u, v, 10, Hex(0x8AA6B0), Hex(0x8AA6B0), Hex(0xD0D4D0), false, 5); }},
        {"wall_tiles", [](float u, float v) { return Tiles(u, v, 8, Hex(0xD8DCD8), Hex(0xD8DCD8), Hex(0x8A9090), false, 6); }},
        {"carpet", [](float u, float v) { return Carpet(u, v, Hex(0x6A3A40), 7); }},
        {"play_carpet", [](float u, float v) {
             const glm::vec3 c = Carpet(u, v, Hex(0x3A5A7A), 8);
             // Lays the lines of a 4 x 4 grid over the carpet at half strength, so the fibres
             // remain visible through them.
             return glm::mix(c, Hex(0xC0A040), (1.0f - Grout(u, v, 4.0f, 4.0f, 0.05f)) * 0.5f);
         }},
        {"concrete", [](float u, float v) { return Concrete(u, v, Hex(0x6E6E6A), 9); }},
        {"flagstones", [](float u, float v) { return Flagstones(u, v, Hex(0x6A665C), 10); }},
        {"plaster", [](float u, float v) { return Plaster(u, v, Hex(0xB8B0A0), 0.1f, 11); }},
        {"ceiling", [](float u, float v) { return Panels(u, v, Hex(0xC8C4BA), 12); }},
        {"wallpaper_stripes", [](float u, float v) { return Stripes(u, v, Hex(0x8A9A78), Hex(0xB4B898), 8, 13); }},
        {"wallpaper_damask", [](float u, float v) { return Damask(u, v, Hex(0x7A3A38), Hex(0xB08A60), 6, 14); }},
        {"wallpaper_blue", [](float u, float v) { return Damask(u, v, Hex(0x4A5A7A), Hex(0x9AA8C0), 5, 15); }},
        {"wallpaper_kids", [](float u, float v) { return Dots(u, v, Hex(0xD8C89A), Hex(0xC05050), Hex(0x4A80B0), 6, 16); }},
        {"wood_panel", [](float u, float v) { return Planks(v, u, 6, Hex(0x8A5A34), Hex(0x3A2414), 17); }},
        {"brick", [](float u, float v) { return Bricks(u, v, 16, Hex(0x7A3A2A), Hex(0x8A8678), 18); }},
        {"stone_wall", [](float u, float v) { return Flagstones(v, u, Hex(0x5E5A54), 19); }},
        {"siding", [](float u, float v) { return Planks(u, v, 10, Hex(0x8A9090), Hex(0x5A6064), 20); }},
        {"grass", [](float u, float v) { return Grass(u, v, 21); }},
        {"paving", [](float u, float v) { return Tiles(u, v, 4, Hex(0x6A665E), Hex(0x6A665E), Hex(0x3A3834), false, 22) *
                                                       (0.85f + 0.25f * Fbm(u, v, 16, 3, 23)); }},
        {"hedge", [](float u, float v) { return Leaves(u, v, 24); }},
        {"fence", [](float u, float v) { return Planks(v, u, 8, Hex(0x6A5238), Hex(0x2E2418), 25); }},
        {"roof", [](float u, float v) { return Shingles(u, v, 26); }},
        {"water", [](float u, float v) { return Water(u, v, 27); }},
        {"metal", [](float u, float v) { return Metal(u, v, Hex(0x7A8088), 28); }},
        {"fridge_door", [](float u, float v) {
             // White enamel, the freezer's seam a third down and a long handle by the free edge,
             // drawn along both axes so it reads whichever way a face lays its uvs.
             glm::vec3 c = Hex(0xE8EAE6) * (0.92f + 0.08f * Fbm(u, v, 8, 3, 30));
             const float seam = 1.0f - 0.35f * (1.0f - glm::smoothstep(0.004f, 0.01f, std::abs(v - 0.68f)));
             // Two handle pieces, one on each side of the seam at 0.68, and both 0.05 wide around
             // u = 0.86.
             const bool handle = std::abs(u - 0.86f) < 0.025f && ((v > 0.3f && v < 0.62f) || (v > 0.72f && v < 0.86f));
             return (handle ? Hex(0x8A8E92) : c) * seam;
         }},
        {"pool_tiles", [](float u, float v) { return Tiles(u, v, 8, Hex(0x3A8AA0), Hex(0x3A8AA0), Hex(0xB0C8C8), false, 29); }},
    };
    return entries;
}

}  // namespace

// Exact name match; the picture is computed anew on each call, so a caller that needs it often
// should keep it. An unknown name skips Fill and returns a default Bitmap.
Bitmap ProceduralTextures::Paint(std::string_view name) {
    for (const Entry& e : Entries()) {
        if (name == e.name) return Fill(e.paint);
    }
    return {};
}

// Lists the table in its own order; each name can be passed to Paint.
std::vector<std::string> ProceduralTextures::Names() {
    std::vector<std::string> names;
    for (const Entry& e : Entries()) names.emplace_back(e.name);
    return names;
}

}  // namespace engine
