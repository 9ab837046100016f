#include "engine/navigation/PolyMeshBuild.h"

#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <numeric>
#include <thread>
#include <tuple>
#include <vector>

namespace engine {

namespace {

// Recast welds a new contour vertex onto an earlier one at the same x, z whose height is
// within this many cells.
constexpr int kWeldHeight = 2;

// Whether welding over the whole set only ever joins vertices at exactly the same place, and
// no vertex lies on a tile border (which the single call would remove afterwards).
bool PiecesJoinExactly(const rcContourSet& contours) {
    std::map<std::pair<int, int>, std::vector<int>> heights;  // by x, z: heights of the welded vertices
    for (int c = 0; c < contours.nconts; ++c) {
        const rcContour& contour = contours.conts[c];
        if (contour.nverts < 3) continue;  // left out by the build
        for (int i = 0; i < contour.nverts; ++i) {
            const int* v = &contour.verts[i * 4];
            if (v[3] & RC_BORDER_VERTEX) return false;
            std::vector<int>& known = heights[{v[0], v[2]}];
            bool exact = false;
            for (int y : known) {
                if (y == v[1]) {
                    exact = true;
                } else if (std::abs(y - v[1]) <= kWeldHeight) {
                    return false;
                }
            }
            if (!exact) known.push_back(v[1]);
        }
    }
    return true;
}

struct PolyMeshDeleter {
    void operator()(rcPolyMesh* mesh) const { rcFreePolyMesh(mesh); }
};

// A contour set made of one contour of `source`, borrowing its storage.
class OneContour {
public:
    OneContour(const rcContourSet& source, int index) : set_(rcAllocContourSet()) {
        set_->conts = &source.conts[index];
        set_->nconts = 1;
        std::copy(source.bmin, source.bmin + 3, set_->bmin);
        std::copy(source.bmax, source.bmax + 3, set_->bmax);
        set_->cs = source.cs;
        set_->ch = source.ch;
        set_->width = source.width;
        set_->height = source.height;
        set_->borderSize = source.borderSize;
        set_->maxError = source.maxError;
    }
    ~OneContour() {
        set_->conts = nullptr;  // borrowed
        set_->nconts = 0;
        rcFreeContourSet(set_);
    }
    OneContour(const OneContour&) = delete;
    OneContour& operator=(const OneContour&) = delete;
    [[nodiscard]] rcContourSet& Set() { return *set_; }

private:
    rcContourSet* set_;
};

}  // namespace

int DefaultBakeThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 4u));
}

bool BuildPolyMesh(rcContext& context, const rcContourSet& contours, int maxVertsPerPoly, int threads,
                   rcPolyMesh& mesh, bool* inPieces) {
    if (inPieces) *inPieces = false;
    auto& whole = const_cast<rcContourSet&>(contours);  // Recast's signature; it only reads
    if (threads < 2 || contours.nconts < 2 || !PiecesJoinExactly(contours)) {
        return rcBuildPolyMesh(&context, whole, maxVertsPerPoly, mesh);
    }

    // Largest contours first, so the slowest piece starts at once.
    std::vector<int> order(static_cast<std::size_t>(contours.nconts));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&contours](int a, int b) { return contours.conts[a].nverts > contours.conts[b].nverts; });
    std::vector<std::unique_ptr<rcPolyMesh, PolyMeshDeleter>> pieces(order.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        rcContext quiet(false);
        for (std::size_t i = next++; i < order.size(); i = next++) {
            const int index = order[i];
            OneContour one(contours, index);
            std::unique_ptr<rcPolyMesh, PolyMeshDeleter> piece(rcAllocPolyMesh());
            if (!piece || !rcBuildPolyMesh(&quiet, one.Set(), maxVertsPerPoly, *piece)) {
                failed = true;
                return;
            }
            pieces[static_cast<std::size_t>(index)] = std::move(piece);
        }
    };
    std::vector<std::thread> workers;
    const int helpers = std::min(threads, contours.nconts) - 1;
    for (int i = 0; i < helpers; ++i) workers.emplace_back(work);
    work();
    for (std::thread& worker : workers) worker.join();
    if (failed) {
        // Built again in one call, which logs what went wrong.
        return rcBuildPolyMesh(&context, whole, maxVertsPerPoly, mesh);
    }

    std::vector<rcPolyMesh*> list;
    list.reserve(pieces.size());
    for (auto& piece : pieces) list.push_back(piece.get());
    if (!rcMergePolyMeshes(&context, list.data(), static_cast<int>(list.size()), mesh)) return false;
    // What the single call records and the join leaves out.
    mesh.borderSize = contours.borderSize;
    mesh.maxEdgeError = contours.maxError;
    if (inPieces) *inPieces = true;
    return true;
}

}  // namespace engine
