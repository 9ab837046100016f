/*
 * Bakes triangle geometry into a single-tile Detour mesh through the Recast pipeline, keeps it in
 * a checksummed file, and answers path and nearest-point queries on it. Bake and Load both end in
 * Impl::Adopt, which takes over the tile data, installs mesh and query together and issues a new
 * revision by which holders notice the change. Queries first snap their points to the mesh with
 * Impl::Locate and then ask Detour. FindPath writes into buffers kept in Impl although it is
 * const, so calls on one mesh must not overlap.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/PolyMeshBuild.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

namespace engine {

namespace {

// Capacity of the polygon buffer FindPath fills. A longer route is cut off there, so its last
// polygon is not the goal and the path counts as partial.
constexpr int kMaxPathPolys = 4096;
// Corners are three floats each, so the buffer in Impl holds 512 * 3 = 1536 floats.
constexpr int kMaxCorners = 512;
// Node pool of the path search. When it runs out, Detour returns the best route found so far
// rather than failing.
constexpr int kMaxSearchNodes = 8192;
// Detour's default filter passes a polygon only if it shares a flag with the include mask, so
// walkable polygons need at least one bit set.
constexpr unsigned short kWalkableFlag = 1;
// Grids beyond this many cells are a sign of a wrong cell size or stray geometry.
constexpr long long kMaxGridCells = 4096LL * 4096LL;

// Eight raw bytes without a terminator, hence memcpy and memcmp rather than string functions.
constexpr char kFileMagic[8] = {'H', 'H', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr std::uint32_t kFileVersion = 1;
// Part of every content hash: bump when the bake pipeline changes so old caches are not reused.
constexpr std::uint32_t kBakeFormat = 1;

static_assert(sizeof(glm::vec3) == 3 * sizeof(float), "vertices are passed to Recast as packed floats");

// Written and read as raw memory, so field order, sizes and the machine's byte order are the file
// format. The fields add up to 8 + 4 + 4 + 8 + 8 + 8 = 40 bytes with no padding between them.
// Changing them calls for a new kFileVersion.
struct FileHeader {
    char magic[8];
    std::uint32_t version;
    std::uint32_t reserved;
    std::uint64_t sourceHash;
    std::uint64_t dataSize;
    std::uint64_t dataChecksum;
};

// 64-bit FNV-1a: each byte is xored in before the multiply, which wraps modulo 2^64. The result
// depends on the order of the calls, so feeding the same values in another order gives another
// hash.
class Fnv1a {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ = (hash_ ^ bytes[i]) * 1099511628211ULL;
        }
    }
    void U64(std::uint64_t value) { Bytes(&value, sizeof(value)); }
    void I32(std::int32_t value) { Bytes(&value, sizeof(value)); }
    void F32(float value) {
        if (value == 0.0f) {
            value = 0.0f;  // -0 and +0 bake the same
        }
        // The bits are copied out because reading a float through an integer pointer is undefined
        // behaviour.
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof(bits));
        Bytes(&bits, sizeof(bits));
    }
    [[nodiscard]] std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};

std::uint64_t Checksum(const unsigned char* data, std::size_t size) {
    Fnv1a hash;
    hash.Bytes(data, size);
    return hash.Value();
}

// One setting for the whole process, shared by every NavMesh. The local static is initialised on
// first use, which avoids depending on the order of static initialisation across source files.
std::atomic<int>& BakeThreadSetting() {
    static std::atomic<int> threads{DefaultBakeThreads()};
    return threads;
}

// Counts from 1 across all meshes, leaving 0 for an Impl that was never baked, loaded or cleared.
// Because the counter is shared, moving one mesh into another also shows up as a changed revision.
std::uint64_t NextRevision() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// Keeps Recast's error messages so a failed bake can say why.
class BuildContext final : public rcContext {
public:
    // Logging has to be enabled here, or rcContext would not pass messages on to doLog.
    BuildContext() : rcContext(true) {}
    [[nodiscard]] const std::string& Errors() const { return errors_; }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category != RC_LOG_ERROR) {
            return;
        }
        if (!errors_.empty()) {
            errors_ += "; ";
        }
        // The length is clamped because a negative int would turn into a huge size_t. Several
        // errors from one bake are joined with "; ".
        errors_.append(msg, static_cast<std::size_t>(std::max(len, 0)));
    }

private:
    std::string errors_;
};

// One overload per Recast type lets a single deleter serve all the intermediate results, so each
// early return in Bake frees whatever was built so far.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

struct DetourMeshDeleter {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
};
struct DetourQueryDeleter {
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

// Gives, for example, "navigation bake: building regions failed (reason)", with the brackets left
// out when Recast logged no error.
std::string StepError(const char* step, const BuildContext& context) {
    std::string text = std::string("navigation bake: ") + step + " failed";
    if (!context.Errors().empty()) {
        text += " (" + context.Errors() + ")";
    }
    return text;
}

// Returns the first broken rule, or an empty string when the settings pass. The comparisons are
// written as !(x > 0) rather than x <= 0 so that NaN, which fails every comparison, is rejected
// too.
std::string SettingsError(const NavMeshBuildSettings& s) {
    const auto bad = [](const char* field, const char* rule) {
        return std::string("navigation bake: setting ") + field + " must be " + rule;
    };
    if (!(s.cellSize > 0.0f && std::isfinite(s.cellSize))) {
        return bad("cellSize", "positive");
    }
    if (!(s.cellHeight > 0.0f && std::isfinite(s.cellHeight))) {
        return bad("cellHeight", "positive");
    }
    if (!(s.agentHeight > 0.0f && std::isfinite(s.agentHeight))) {
        return bad("agentHeight", "positive");
    }
    if (!(s.agentRadius >= 0.0f && std::isfinite(s.agentRadius))) {
        return bad("agentRadius", "zero or more");
    }
    if (!(s.agentMaxClimb >= 0.0f && std::isfinite(s.agentMaxClimb))) {
        return bad("agentMaxClimb", "zero or more");
    }
    if (!(s.agentMaxSlopeDegrees >= 0.0f && s.agentMaxSlopeDegrees < 90.0f)) {
        return bad("agentMaxSlopeDegrees", "from 0 up to (not including) 90");
    }
    if (!(s.regionMinSize >= 0.0f) || !(s.regionMergeSize >= 0.0f)) {
        return bad("regionMinSize and regionMergeSize", "zero or more");
    }
    if (!(s.edgeMaxLength >= 0.0f) || !(s.edgeMaxError >= 0.0f)) {
        return bad("edgeMaxLength and edgeMaxError", "zero or more");
    }
    // DT_VERTS_PER_POLYGON is Detour's fixed limit of 6; its polygons have no room for more
    // vertices.
    if (s.maxVertsPerPoly < 3 || s.maxVertsPerPoly > DT_VERTS_PER_POLYGON) {
        return bad("maxVertsPerPoly", "from 3 to 6");
    }
    if (!(s.detailSampleDistance >= 0.0f) || !(s.detailSampleMaxError >= 0.0f)) {
        return bad("detailSampleDistance and detailSampleMaxError", "zero or more");
    }
    return {};
}

}  // namespace

// The query keeps a raw pointer to the mesh, so the mesh is declared first and thereby destroyed
// last. Being on the heap, the whole block keeps its address when the NavMesh is moved.
struct NavMesh::Impl {
    std::unique_ptr<dtNavMesh, DetourMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter> query;
    dtQueryFilter filter;
    std::uint64_t sourceHash = 0;
    std::uint64_t revision = 0;
    // Working buffers for FindPath, allocated once so that a path query need not allocate them
    // again.
    std::vector<dtPolyRef> polys = std::vector<dtPolyRef>(kMaxPathPolys);
    std::vector<float> straight = std::vector<float>(kMaxCorners * 3);

    Impl() {
        // Accepts any polygon with at least one flag set; one whose flags are 0 is still left out.
        filter.setIncludeFlags(0xffff);
        filter.setExcludeFlags(0);
    }

    // Takes DATA (allocated with dtAlloc) in all cases; frees it on failure.
    bool Adopt(unsigned char* data, int size, std::uint64_t hash, std::string& error) {
        // Everything is built in locals first, so a failure leaves the present mesh, query, hash
        // and revision as they were.
        std::unique_ptr<dtNavMesh, DetourMeshDeleter> newMesh(dtAllocNavMesh());
        std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter> newQuery(dtAllocNavMeshQuery());
        if (!newMesh || !newQuery) {
            dtFree(data);
            error = "navigation mesh: out of memory";
            return false;
        }
        // DT_TILE_FREE_DATA hands the data to the mesh only when init succeeds. On failure it
        // still belongs to this function and must be freed here.
        if (dtStatusFailed(newMesh->init(data, size, DT_TILE_FREE_DATA))) {
            dtFree(data);
            error = "navigation mesh: the tile data is not a valid mesh for this Detour build";
            return false;
        }
        // The data already belongs to newMesh, whose destructor frees it on this return; a dtFree
        // here would free it twice.
        if (dtStatusFailed(newQuery->init(newMesh.get(), kMaxSearchNodes))) {
            error = "navigation mesh: cannot set up the query";
            return false;
        }
        mesh = std::move(newMesh);
        query = std::move(newQuery);
        sourceHash = hash;
        revision = NextRevision();
        return true;
    }

    void Reset() {
        // The query goes first because it points into the mesh. Emptying also takes a new
        // revision, so holders of old polygon references notice that the mesh is gone.
        query.reset();
        mesh.reset();
        sourceHash = 0;
        revision = NextRevision();
    }

    // The mesh has one tile, at index 0. Returns null when there is no mesh or the tile slot is
    // unused, which Detour marks with a null header.
    const dtMeshTile* Tile() const {
        if (!mesh) {
            return nullptr;
        }
        // The const pointer selects Detour's public getTile overload; the non-const one is
        // private.
        const dtNavMesh* constMesh = mesh.get();
        const dtMeshTile* tile = constMesh->getTile(0);
        if (!tile || !tile->header) {
            return nullptr;
        }
        return tile;
    }

    // Nearest polygon within the snap box; false when none lies within it.
    bool Locate(const glm::vec3& point, float horizontal, float vertical, dtPolyRef& ref, glm::vec3& onMesh) const {
        ref = 0;
        if (!query) {
            return false;
        }
        // Half sizes of the search box, so it reaches this far to either side of the point.
        const float extents[3] = {horizontal, vertical, horizontal};
        float nearest[3] = {0, 0, 0};
        // Finding nothing is a success in Detour's eyes, with a zero reference, so both the status
        // and the reference are tested.
        if (dtStatusFailed(query->findNearestPoly(&point.x, extents, &filter, &ref, nearest)) || ref == 0) {
            ref = 0;
            return false;
        }
        // The search box is square; the tolerance is a distance in the ground plane.
        const float dx = nearest[0] - point.x;
        // With a tolerance of 1, a hit 0.9 away along both x and z lies inside the box but is
        // about 1.27 away, so it is refused below. The slack keeps a hit exactly at the limit from
        // failing through rounding.
        const float dz = nearest[2] - point.z;
        const float slack = 1e-4f;
        if (dx * dx + dz * dz > (horizontal + slack) * (horizontal + slack) ||
            std::fabs(nearest[1] - point.y) > vertical + slack) {
            ref = 0;
            return false;
        }
        onMesh = glm::vec3(nearest[0], nearest[1], nearest[2]);
        return true;
    }
};

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;
// A moved-from mesh is left with a null impl_. That is why the other methods test it, and why Bake
// and Load create a new one when needed.
NavMesh::NavMesh(NavMesh&& other) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&& other) noexcept = default;

// Values below 1 become 1. The setting applies to later bakes of every mesh.
void NavMesh::SetBakeThreads(int threads) { BakeThreadSetting() = std::max(1, threads); }

int NavMesh::BakeThreads() { return BakeThreadSetting(); }

// Empties the mesh before checking anything, so a failed bake leaves no mesh at all, unlike a
// failed Load. Each stage feeds the next: heightfield, compact heightfield, regions, contours,
// polygons, detail mesh and finally Detour's tile data. A successful bake takes two revisions, one
// for the reset and one in Adopt.
bool NavMesh::Bake(const NavMeshInput& input, const NavMeshBuildSettings& settings, std::string& error) {
    if (!impl_) {
        impl_ = std::make_unique<Impl>();
    }
    impl_->Reset();
    error.clear();
    bakedInPieces_ = false;

    error = SettingsError(settings);
    if (!error.empty()) {
        return false;
    }
    if (input.Empty()) {
        error = "navigation bake: the input has no triangles";
        return false;
    }
    const std::vector<glm::vec3>& vertices = input.Vertices();
    const std::vector<std::uint32_t>& indices = input.Indices();
    // Recast and Detour count in int, so larger sizes must be refused before the casts below.
    if (vertices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        indices.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "navigation bake: the input has too many vertices or triangles";
        return false;
    }
    float bmin[3] = {0, 0, 0};
    float bmax[3] = {0, 0, 0};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3& v = vertices[i];
        // A single NaN or infinity would spoil the bounds and the grid size derived from them.
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            error = "navigation bake: input vertex " + std::to_string(i) + " is not a finite number";
            return false;
        }
    }
    const float* vertexData = &vertices[0].x;
    const int vertexCount = static_cast<int>(vertices.size());
    rcCalcBounds(vertexData, vertexCount, bmin, bmax);

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = settings.cellHeight;
    cfg.walkableSlopeAngle = settings.agentMaxSlopeDegrees;
    // Both roundings are on the cautious side: with 0.3 m cells a 2 m agent needs ceil(6.67) = 7
    // free cells, while a 0.4 m climb allows only floor(1.33) = 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
    // Nearest whole cell rather than Recast's usual round-up: at 0.25 m cells a 0.35 m radius
    // would erode 0.5 m from every wall and close the gaps a 0.7 m wide agent fits through.
    cfg.walkableRadius = static_cast<int>(std::lround(settings.agentRadius / cfg.cs));
    // Metres to whole cells, dropping the fraction: 12 m at 0.25 m cells gives 48. A result of 0
    // turns off the splitting of long edges.
    cfg.maxEdgeLen = static_cast<int>(settings.edgeMaxLength / cfg.cs);
    cfg.maxSimplificationError = settings.edgeMaxError;
    // The settings give the side of a square in cells and Recast wants its area, so a size of 8
    // becomes 64 cells.
    cfg.minRegionArea = static_cast<int>(settings.regionMinSize * settings.regionMinSize);
    cfg.mergeRegionArea = static_cast<int>(settings.regionMergeSize * settings.regionMergeSize);
    cfg.maxVertsPerPoly = settings.maxVertsPerPoly;
    // The setting is a multiple of the cell size: 6 at 0.25 m cells samples every 1.5 m. Below 0.9
    // it becomes 0, which switches height sampling off.
    cfg.detailSampleDist = settings.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * settings.detailSampleDistance;
    cfg.detailSampleMaxError = cfg.ch * settings.detailSampleMaxError;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    // Recast rounds surface heights up to the next cell boundary, and a floor lying exactly on a
    // boundary (the usual case: floor top at 0, its bottom setting the bounds) lands a whole cell
    // high through float rounding. Lifting the grid a thousandth of a cell keeps such floors exact.
    cfg.bmin[1] += cfg.ch * 1e-3f;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Widened before multiplying, since the product of two large int sizes could overflow. The
    // limit is 16,777,216 cells.
    if (static_cast<long long>(cfg.width) * cfg.height > kMaxGridCells) {
        error = "navigation bake: the input spans " + std::to_string(cfg.width) + " x " +
                std::to_string(cfg.height) + " cells, more than one tile allows (check cellSize and stray geometry)";
        return false;
    }
    // The grid size is rounded to the nearest cell, so input thinner than half a cell ends up with
    // none: 0.1 m at 0.25 m cells gives 0.
    if (cfg.width < 1 || cfg.height < 1) {
        error = "navigation bake: the input has no horizontal extent";
        return false;
    }

    BuildContext context;
    RecastPtr<rcHeightfield> heightfield(rcAllocHeightfield());
    if (!heightfield || !rcCreateHeightfield(&context, *heightfield, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                             cfg.cs, cfg.ch)) {
        error = StepError("creating the heightfield", context);
        return false;
    }
    // Recast takes signed indices, hence the copy.
    const std::vector<int> triangles(indices.begin(), indices.end());
    const int triangleCount = static_cast<int>(triangles.size() / 3);
    // Triangles start as not walkable, and only upward-facing ones within the slope limit are
    // marked. The rest are still rasterized, so walls and steep faces block the space they fill.
    // Winding therefore matters: a floor facing down is not walkable.
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    rcMarkWalkableTriangles(&context, cfg.walkableSlopeAngle, vertexData, vertexCount, triangles.data(),
                            triangleCount, areas.data());
    if (!rcRasterizeTriangles(&context, vertexData, vertexCount, triangles.data(), areas.data(), triangleCount,
                              *heightfield, cfg.walkableClimb)) {
        error = StepError("rasterizing the triangles", context);
        return false;
    }
    // The order matters. This filter makes low obstacles such as kerbs walkable again and would
    // undo the ledge filter if it ran after it.
    rcFilterLowHangingWalkableObstacles(&context, cfg.walkableClimb, *heightfield);
    rcFilterLedgeSpans(&context, cfg.walkableHeight, cfg.walkableClimb, *heightfield);
    rcFilterWalkableLowHeightSpans(&context, cfg.walkableHeight, *heightfield);

    RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *heightfield, *compact)) {
        error = StepError("building the compact heightfield", context);
        return false;
    }
    // The compact form holds all that later stages need, so the larger grid is released early to
    // lower peak memory.
    heightfield.reset();
    // Has to come before the regions, so that the polygons already keep the agent's radius away
    // from walls and an agent can be treated as a point.
    if (!rcErodeWalkableArea(&context, cfg.walkableRadius, *compact)) {
        error = StepError("eroding the walkable area by the agent radius", context);
        return false;
    }
    // rcBuildRegions grows its regions from this field and cannot run without it.
    if (!rcBuildDistanceField(&context, *compact)) {
        error = StepError("building the distance field", context);
        return false;
    }
    // The border size is 0 because there are no neighbouring tiles to match up with.
    if (!rcBuildRegions(&context, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = StepError("building regions", context);
        return false;
    }
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        error = StepError("tracing contours", context);
        return false;
    }
    RecastPtr<rcPolyMesh> polyMesh(rcAllocPolyMesh());
    // The only stage that is given the thread count. ContentHash leaves that count out, so
    // changing it alone does not make a saved mesh look out of date.
    if (!polyMesh || !BuildPolyMesh(context, *contours, cfg.maxVertsPerPoly, BakeThreads(), *polyMesh, &bakedInPieces_)) {
        error = StepError("building polygons", context);
        return false;
    }
    // An empty result is not an error to Recast, so it is turned into one here, naming the agent
    // size that may be the cause.
    if (polyMesh->npolys == 0) {
        error = "navigation bake: the input has no walkable surface for an agent of radius " +
                std::to_string(settings.agentRadius) + " and height " + std::to_string(settings.agentHeight);
        return false;
    }
    // Detour indexes a tile's vertices with 16 bits. It would refuse the mesh further down as
    // well, but without giving the count.
    if (polyMesh->nverts >= 0xffff) {
        error = "navigation bake: " + std::to_string(polyMesh->nverts) +
                " polygon vertices exceed what one tile holds (raise cellSize)";
        return false;
    }
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!detail || !rcBuildPolyMeshDetail(&context, *polyMesh, *compact, cfg.detailSampleDist,
                                          cfg.detailSampleMaxError, *detail)) {
        error = StepError("building the detail mesh", context);
        return false;
    }
    // Recast leaves the flags for the application to fill in. Left at 0, the query filter would
    // skip the polygon.
    for (int i = 0; i < polyMesh->npolys; ++i) {
        polyMesh->flags[i] = polyMesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
    }

    dtNavMeshCreateParams params;
    // Fields not set below stay zero, which means no off-mesh connections and a tile at position
    // 0, 0.
    std::memset(&params, 0, sizeof(params));
    params.verts = polyMesh->verts;
    params.vertCount = polyMesh->nverts;
    params.polys = polyMesh->polys;
    params.polyAreas = polyMesh->areas;
    params.polyFlags = polyMesh->flags;
    params.polyCount = polyMesh->npolys;
    params.nvp = polyMesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in metres, taken from the settings and not from cfg, where they are counted
    // in cells.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    // The vertices are whole cells counted from the polygon mesh's own origin, which includes the
    // small lift given to the grid. Using the raw input bounds would shift the surface.
    rcVcopy(params.bmin, polyMesh->bmin);
    rcVcopy(params.bmax, polyMesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The bounding volume tree lets nearest-polygon searches skip most of the tile instead of
    // testing each polygon.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        error = "navigation bake: Detour rejected the polygon mesh (too many polygons or vertices for one tile)";
        return false;
    }
    // Adopt owns the data from here, whether it succeeds or not. The hash stored with it is
    // written by Save and lets a caller compare a loaded mesh with its current input.
    return impl_->Adopt(data, dataSize, ContentHash(input, settings), error);
}

bool NavMesh::Save(const std::string& path, std::string& error) const {
    const dtMeshTile* tile = impl_ ? impl_->Tile() : nullptr;
    if (!tile) {
        error = "navigation mesh " + path + ": nothing to save, the mesh is empty";
        return false;
    }
    // Value-initialised so that the reserved field goes into the file as zero.
    FileHeader header{};
    std::memcpy(header.magic, kFileMagic, sizeof(kFileMagic));
    header.version = kFileVersion;
    header.sourceHash = impl_->sourceHash;
    header.dataSize = static_cast<std::uint64_t>(tile->dataSize);
    header.dataChecksum = Checksum(tile->data, static_cast<std::size_t>(tile->dataSize));

    // Written beside the target and renamed over it, so a reader never sees half a file.
    const std::string temporary = path + ".tmp";
    {
        // The enclosing block closes the stream before the rename, which Windows would refuse for
        // a file still open.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            error = "navigation mesh " + path + ": cannot open " + temporary + " for writing";
            return false;
        }
        out.write(reinterpret_cast<const char*>(&header), sizeof(header));
        out.write(reinterpret_cast<const char*>(tile->data), tile->dataSize);
        // Pushes buffered bytes out so that a full disk shows up in the test below and not in the
        // destructor, where it would go unnoticed.
        out.flush();
        if (!out) {
            error = "navigation mesh " + path + ": writing " + temporary + " failed";
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The message is built first because the removal below overwrites ec.
        error = "navigation mesh " + path + ": cannot replace the file (" + ec.message() + ")";
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

// Checks the file completely before touching the mesh, so on failure the present one stays usable
// with its revision unchanged.
bool NavMesh::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "navigation mesh " + path + ": cannot open the file";
        return false;
    }
    // The extra parentheses around the first iterator stop the line from being parsed as a
    // function declaration.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    FileHeader header{};
    if (bytes.size() < sizeof(header)) {
        error = "navigation mesh " + path + ": the file is too short to be a navigation mesh";
        return false;
    }
    // Copied rather than cast, so the byte buffer need not be aligned for the header.
    std::memcpy(&header, bytes.data(), sizeof(header));
    if (std::memcmp(header.magic, kFileMagic, sizeof(kFileMagic)) != 0) {
        error = "navigation mesh " + path + ": not a navigation mesh file";
        return false;
    }
    if (header.version != kFileVersion) {
        error = "navigation mesh " + path + ": file version " + std::to_string(header.version) +
                " is not the supported version " + std::to_string(kFileVersion);
        return false;
    }
    const std::size_t dataSize = bytes.size() - sizeof(header);
    // The payload must be exactly the file size less the 40-byte header: a 1040-byte file has to
    // announce 1000. It must also fit in an int, which Detour uses for sizes.
    if (header.dataSize != dataSize || dataSize > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        error = "navigation mesh " + path + ": the file is truncated or has trailing bytes";
        return false;
    }
    const auto* payload = reinterpret_cast<const unsigned char*>(bytes.data() + sizeof(header));
    if (Checksum(payload, dataSize) != header.dataChecksum) {
        error = "navigation mesh " + path + ": the checksum does not match, the file is damaged";
        return false;
    }
    // Must come from dtAlloc, because Adopt or the mesh will release it with dtFree.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(dataSize), DT_ALLOC_PERM));
    if (!data) {
        error = "navigation mesh " + path + ": out of memory";
        return false;
    }
    std::memcpy(data, payload, dataSize);
    if (!impl_) {
        impl_ = std::make_unique<Impl>();
    }
    std::string adoptError;
    if (!impl_->Adopt(data, static_cast<int>(dataSize), header.sourceHash, adoptError)) {
        error = path + ": " + adoptError;
        return false;
    }
    return true;
}

void NavMesh::Clear() {
    if (impl_) {
        impl_->Reset();
    }
}

// Covers the bake format, the settings and the geometry in a fixed order, so reordering triangles
// changes the hash even if the shape is the same. A new setting that affects the bake must be
// added here, or meshes saved under another value of it would look current.
std::uint64_t NavMesh::ContentHash(const NavMeshInput& input, const NavMeshBuildSettings& settings) {
    Fnv1a hash;
    hash.I32(static_cast<std::int32_t>(kBakeFormat));
    for (float value : {settings.cellSize, settings.cellHeight, settings.agentRadius, settings.agentHeight,
                        settings.agentMaxClimb, settings.agentMaxSlopeDegrees, settings.regionMinSize,
                        settings.regionMergeSize, settings.edgeMaxLength, settings.edgeMaxError,
                        settings.detailSampleDistance, settings.detailSampleMaxError}) {
        hash.F32(value);
    }
    hash.I32(settings.maxVertsPerPoly);
    // Hashing the count before the elements marks where the vertices end and the indices begin.
    hash.U64(input.Vertices().size());
    for (const glm::vec3& v : input.Vertices()) {
        hash.F32(v.x);
        hash.F32(v.y);
        hash.F32(v.z);
    }
    hash.U64(input.Indices().size());
    for (std::uint32_t index : input.Indices()) {
        hash.I32(static_cast<std::int32_t>(index));
    }
    return hash.Value();
}

bool NavMesh::IsReady() const { return impl_ && impl_->mesh && impl_->query; }

std::uint64_t NavMesh::SourceHash() const { return impl_ ? impl_->sourceHash : 0; }

int NavMesh::PolygonCount() const {
    const dtMeshTile* tile = impl_ ? impl_->Tile() : nullptr;
    return tile ? tile->header->polyCount : 0;
}

// Snaps both ends to the mesh, finds the chain of polygons between them, then pulls it tight into
// corners. When an end cannot be snapped or the search fails, the path keeps the state Clear gave
// it.
NavPathStatus NavMesh::FindPath(const glm::vec3& from, const glm::vec3& to, NavPath& path) const {
    path.Clear();
    if (!IsReady()) {
        return path.status;
    }
    Impl& impl = *impl_;
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    glm::vec3 start(0.0f);
    glm::vec3 end(0.0f);
    if (!impl.Locate(from, kSnapHorizontal, kSnapVertical, startRef, start) ||
        !impl.Locate(to, kSnapHorizontal, kSnapVertical, endRef, end)) {
        return path.status;
    }
    int polyCount = 0;
    const dtStatus found = impl.query->findPath(startRef, endRef, &start.x, &end.x, &impl.filter, impl.polys.data(),
                                                &polyCount, kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0) {
        return path.status;
    }
    // Detour also reports success when the goal cannot be reached, returning the chain to the
    // nearest polygon it found. Only the last polygon tells: if the goal lies in D but the chain
    // is A, B, the path is partial.
    const bool complete = impl.polys[static_cast<std::size_t>(polyCount - 1)] == endRef;
    glm::vec3 target = end;
    if (!complete) {
        // Moves the end onto the last polygon reached, since the corners must finish inside the
        // chain.
        impl.query->closestPointOnPoly(impl.polys[static_cast<std::size_t>(polyCount - 1)], &end.x, &target.x,
                                       nullptr);
    }
    int cornerCount = 0;
    impl.query->findStraightPath(&start.x, &target.x, impl.polys.data(), polyCount, impl.straight.data(), nullptr,
                                 nullptr, &cornerCount, kMaxCorners, 0);
    // One extra place for the target that may be appended below.
    path.corners.reserve(static_cast<std::size_t>(cornerCount) + 1);
    for (int i = 0; i < cornerCount; ++i) {
        const float* c = &impl.straight[static_cast<std::size_t>(i) * 3];
        path.corners.emplace_back(c[0], c[1], c[2]);
    }
    // A path that was found has at least one corner, even if Detour produced none.
    if (path.corners.empty()) {
        path.corners.push_back(start);
    }
    // A path with more turns than the buffer holds still ends where it should.
    if (cornerCount == kMaxCorners && path.corners.back() != target) {
        path.corners.push_back(target);
    }
    path.status = complete ? NavPathStatus::Complete : NavPathStatus::Partial;
    return path.status;
}

std::optional<glm::vec3> NavMesh::NearestPoint(const glm::vec3& point) const {
    return NearestPoint(point, kSnapHorizontal, kSnapVertical);
}

// Both tolerances are in metres: the first is a radius in the ground plane, the second a height
// difference up or down.
std::optional<glm::vec3> NavMesh::NearestPoint(const glm::vec3& point, float horizontal, float vertical) const {
    if (!IsReady()) {
        return std::nullopt;
    }
    dtPolyRef ref = 0;
    glm::vec3 nearest(0.0f);
    if (!impl_->Locate(point, horizontal, vertical, ref, nearest)) {
        return std::nullopt;
    }
    return nearest;
}

// The mesh keeps ownership. The pointer dangles after the next Bake or Clear, or a successful
// Load, so compare Revision before reusing it.
dtNavMeshQuery* NavMesh::DetourQuery() const { return impl_ ? impl_->query.get() : nullptr; }

// Unlike the query, the filter is part of Impl and survives a new bake or load.
const dtQueryFilter* NavMesh::DetourFilter() const { return impl_ ? &impl_->filter : nullptr; }

// The reference is widened to 64 bits, which holds Detour's polygon references in either of their
// build-time sizes. It is meaningful only for the current revision, and 0 stands for no polygon.
bool NavMesh::Locate(const glm::vec3& point, std::uint64_t& polygon, glm::vec3& onMesh) const {
    polygon = 0;
    dtPolyRef ref = 0;
    if (!IsReady() || !impl_->Locate(point, kSnapHorizontal, kSnapVertical, ref, onMesh)) {
        return false;
    }
    polygon = ref;
    return true;
}

std::uint64_t NavMesh::Revision() const { return impl_ ? impl_->revision : 0; }

}  // namespace engine
