/*
 * Converts an OBJ model with its materials and textures into engine parts that have the size the
 * catalog states. ImportCatalogModel fetches the OBJ from the archive and gives ImportObj a reader
 * for the files beside it. ImportObj decodes materials and textures, sorts the triangles by
 * material, and rotates, measures, scales, centres and mirrors them. BuildPart then turns each
 * material's loose corners into an indexed mesh within its share of the triangle budget. A missing
 * library or texture fails the whole model, whereas a bad triangle is just left out.
 */
#include "engine/model/import/ObjImport.h"

#include "engine/model/import/CatalogArchive.h"
#include "engine/model/import/CatalogIndex.h"

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <meshoptimizer.h>
#include <stb/stb_image.h>
#include <tiny_obj_loader.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <sstream>

namespace engine {
namespace {

// Keeps the trailing slash so a file name can be appended directly: "a/b/x.obj" gives "a/b/", and
// a path without a slash gives an empty string.
std::string Folder(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Slashes are unified first, so that ".\wood.png" also loses its "./". The result serves as
// archive name and as texture key, which makes different spellings of one file share a texture.
std::string Normalised(std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    while (name.rfind("./", 0) == 0) name.erase(0, 2);
    return name;
}

std::string Trimmed(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const std::size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// The file names after each "mtllib" line (a name may hold spaces).
std::vector<std::string> MaterialLibraries(const std::string& obj) {
    std::vector<std::string> names;
    std::istringstream in(obj);
    std::string line;
    while (std::getline(in, line)) {
        // Requires a blank after the keyword, so a longer word that merely begins with it is not
        // taken for a library line.
        if (line.rfind("mtllib", 0) == 0 && line.size() > 6 && std::isspace(static_cast<unsigned char>(line[6]))) {
            const std::string name = Trimmed(line.substr(6));
            if (!name.empty()) names.push_back(Normalised(name));
        }
    }
    return names;
}

// Halves an RGBA picture (2x2 box filter) until neither side exceeds `limit`; turns it bottom
// row first.
ModelTexture Prepared(const std::string& name, const unsigned char* pixels, int width, int height, int limit) {
    // Works on a copy, which leaves the caller free to release `pixels` afterwards.
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    // With a limit of 256, 1024x512 goes to 512x256 and then to 256x128. The second condition ends
    // the loop at 1x1 whatever the limit.
    while ((width > limit || height > limit) && (width > 1 || height > 1)) {
        const int w = std::max(1, width / 2), h = std::max(1, height / 2);
        std::vector<std::uint8_t> half(static_cast<std::size_t>(w) * h * 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                for (int c = 0; c < 4; ++c) {
                    int sum = 0;
                    for (int dy = 0; dy < 2; ++dy) {
                        for (int dx = 0; dx < 2; ++dx) {
                            // The clamp matters once a side is down to one pixel: that pixel is
                            // then sampled twice. An odd side loses its last row or column, as 5
                            // halves to 2 and only 0 to 3 are read.
                            const int sx = std::min(width - 1, x * 2 + dx), sy = std::min(height - 1, y * 2 + dy);
                            sum += rgba[(static_cast<std::size_t>(sy) * width + sx) * 4 + c];
                        }
                    }
                    // Adding 2 rounds to the nearest value: a sum of 10 gives 3, not 2.
                    half[(static_cast<std::size_t>(y) * w + x) * 4 + c] = static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
        rgba.swap(half);
        width = w;
        height = h;
    }
    ModelTexture t;
    t.name = name;
    t.width = width;
    t.height = height;
    t.rgba.resize(rgba.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::copy_n(rgba.data() + row * (height - 1 - y), row, t.rgba.data() + row * y);
    }
    return t;
}

// A triangle corner before rotation and scaling. While `hasNormal` is false, `normal` holds
// nothing usable until the face normal replaces it.
struct Corner {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
    bool hasNormal;
};

// Welds, simplifies and orders one material's triangles (three corners each).
ModelPart BuildPart(int material, const std::vector<ModelVertex>& corners, std::size_t targetTriangles) {
    ModelPart part;
    part.material = material;
    const std::size_t count = corners.size();
    std::vector<unsigned int> remap(count);
    // Corners merge only when position, normal and uv are all identical, so hard edges and texture
    // seams keep separate vertices. The null argument says the corners come without an index
    // buffer.
    const std::size_t unique =
        meshopt_generateVertexRemap(remap.data(), nullptr, count, corners.data(), count, sizeof(ModelVertex));
    part.vertices.resize(unique);
    meshopt_remapVertexBuffer(part.vertices.data(), corners.data(), count, sizeof(ModelVertex), remap.data());
    std::vector<unsigned int> indices(count);
    meshopt_remapIndexBuffer(indices.data(), nullptr, count, remap.data());

    // Counted in indices, three per triangle, and never below four triangles, so a tiny share
    // cannot erase a part.
    const std::size_t target = std::max<std::size_t>(targetTriangles, 4) * 3;
    if (indices.size() > target) {
        std::vector<unsigned int> simplified(indices.size());
        // The allowed error, relative to the mesh's size, grows step by step, and each pass
        // continues from the result of the last. It ends within a quarter over the target: for
        // 2000 triangles the target is 6000 indices and 7500 is good enough. A pass that leaves no
        // triangle is ignored.
        for (float limit : {0.01f, 0.04f, 0.12f}) {
            const std::size_t n = meshopt_simplify(simplified.data(), indices.data(), indices.size(),
                                                   &part.vertices[0].position.x, part.vertices.size(),
                                                   sizeof(ModelVertex), target, limit, 0, nullptr);
            if (n >= 3) {
                simplified.resize(n);
                indices.assign(simplified.begin(), simplified.end());
                simplified.resize(indices.size());
            }
            if (indices.size() <= target + target / 4) break;
        }
        // Meshes of many small pieces keep their borders; past twice the budget, collapse
        // without keeping the topology.
        if (indices.size() > target * 2) {
            const std::size_t n = meshopt_simplifySloppy(simplified.data(), indices.data(), indices.size(),
                                                         &part.vertices[0].position.x, part.vertices.size(),
                                                         sizeof(ModelVertex), target, 0.05f, nullptr);
            if (n >= 3) indices.assign(simplified.begin(), simplified.begin() + static_cast<std::ptrdiff_t>(n));
        }
    }
    // Triangle order is settled first because the next call lays out vertices in the order the
    // indices first use them. That call also drops vertices simplification left unused, and `kept`
    // is how many remain.
    meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(), part.vertices.size());
    const std::size_t kept = meshopt_optimizeVertexFetch(part.vertices.data(), indices.data(), indices.size(),
                                                         part.vertices.data(), part.vertices.size(), sizeof(ModelVertex));
    part.vertices.resize(kept);
    part.indices.assign(indices.begin(), indices.end());
    return part;
}

}  // namespace

// Textures come before geometry, so a missing picture fails early. The bounds have to be measured
// after the rotation and before the vertices are built, because scale and centre both derive from
// them.
std::optional<ObjImportResult> ImportObj(const std::string& objText, const ObjFileReader& readFile,
                                         const CatalogEntry& entry, const ObjImportOptions& options,
                                         std::string* error) {
    const std::string who = "model '" + entry.shortId + "' (" + entry.model + ")";
    auto fail = [&](const std::string& why) -> std::optional<ObjImportResult> {
        if (error) *error = who + ": " + why;
        return std::nullopt;
    };

    std::string mtl;
    for (const std::string& library : MaterialLibraries(objText)) {
        const std::optional<std::string> text = readFile(library);
        if (!text) return fail("material library '" + library + "' is missing");
        mtl += *text;
        // The parser takes a single MTL text; the line break stops the last line of one library
        // from running into the first of the next.
        mtl += '\n';
    }
    tinyobj::ObjReaderConfig config;
    config.triangulate = true;
    config.vertex_color = false;
    tinyobj::ObjReader reader;
    if (!reader.ParseFromString(objText, mtl, config)) {
        return fail("cannot read the OBJ (" + Trimmed(reader.Error()) + ")");
    }
    const tinyobj::attrib_t& attrib = reader.GetAttrib();
    const std::vector<tinyobj::material_t>& materials = reader.GetMaterials();

    ObjImportResult result;
    ModelAsset& model = result.model;
    std::map<std::string, int> textureByName;
    for (const tinyobj::material_t& m : materials) {
        ModelMaterial out;
        out.name = m.name;
        // The material's dissolve becomes the alpha, held to 0..1.
        out.color = glm::vec4(m.diffuse[0], m.diffuse[1], m.diffuse[2], std::clamp<float>(m.dissolve, 0.0f, 1.0f));
        if (!m.diffuse_texname.empty()) {
            const std::string name = Normalised(m.diffuse_texname);
            // Materials naming the same picture share one decoded texture and its index.
            auto known = textureByName.find(name);
            if (known == textureByName.end()) {
                const std::optional<std::string> bytes = readFile(name);
                if (!bytes) return fail("texture '" + name + "' of material '" + m.name + "' is missing");
                int w = 0, h = 0, channels = 0;
                unsigned char* pixels = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(bytes->data()),
                                                              static_cast<int>(bytes->size()), &w, &h, &channels, 4);
                if (pixels == nullptr) return fail("texture '" + name + "' cannot be decoded (" + stbi_failure_reason() + ")");
                // The short id in front keeps equal file names of different models apart. A
                // texture size below 1 is treated as 1.
                result.textures.push_back(Prepared(entry.shortId + "/" + name, pixels, w, h, std::max(1, options.textureSize)));
                stbi_image_free(pixels);
                known = textureByName.emplace(name, static_cast<int>(result.textures.size()) - 1).first;
            }
            out.texture = known->second;
            // A textured material drops its diffuse colour for white and keeps only the alpha.
            out.color = glm::vec4(1.0f, 1.0f, 1.0f, out.color.a);
        }
        model.materials.push_back(std::move(out));
    }
    // One past the last real material. The grey material is appended at exactly this index later,
    // and only if some face needs it, so nothing else may be added to the list in between.
    const int fallbackMaterial = static_cast<int>(model.materials.size());
    bool needsFallback = false;

    // Corners per material, in the catalog's axes.
    std::map<int, std::vector<Corner>> byMaterial;
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        const tinyobj::mesh_t& mesh = shape.mesh;
        std::size_t offset = 0;
        for (std::size_t f = 0; f < mesh.num_face_vertices.size(); ++f) {
            const int n = mesh.num_face_vertices[f];
            if (n != 3) {
                // The skipped face's indices still have to be passed over, or later faces would
                // read the wrong corners.
                offset += static_cast<std::size_t>(n);
                continue;
            }
            int material = f < mesh.material_ids.size() ? mesh.material_ids[f] : -1;
            if (material < 0 || material >= fallbackMaterial) {
                material = fallbackMaterial;
                needsFallback = true;
            }
            Corner c[3];
            bool valid = true;
            for (int k = 0; k < 3; ++k) {
                const tinyobj::index_t& idx = mesh.indices[offset + static_cast<std::size_t>(k)];
                // All three coordinates must lie inside the array. One bad position drops the
                // triangle, while a bad normal or uv only falls back to a default.
                if (idx.vertex_index < 0 || static_cast<std::size_t>(idx.vertex_index) * 3 + 2 >= attrib.vertices.size()) {
                    valid = false;
                    break;
                }
                const std::size_t v = static_cast<std::size_t>(idx.vertex_index) * 3;
                c[k].position = {attrib.vertices[v], attrib.vertices[v + 1], attrib.vertices[v + 2]};
                c[k].hasNormal = idx.normal_index >= 0 &&
                                 static_cast<std::size_t>(idx.normal_index) * 3 + 2 < attrib.normals.size();
                if (c[k].hasNormal) {
                    const std::size_t nn = static_cast<std::size_t>(idx.normal_index) * 3;
                    c[k].normal = {attrib.normals[nn], attrib.normals[nn + 1], attrib.normals[nn + 2]};
                }
                c[k].uv = glm::vec2(0.0f);
                if (idx.texcoord_index >= 0 && static_cast<std::size_t>(idx.texcoord_index) * 2 + 1 < attrib.texcoords.size()) {
                    const std::size_t t = static_cast<std::size_t>(idx.texcoord_index) * 2;
                    c[k].uv = {attrib.texcoords[t], attrib.texcoords[t + 1]};
                }
            }
            offset += 3;
            if (!valid) continue;
            const glm::vec3 face = glm::cross(c[1].position - c[0].position, c[2].position - c[0].position);
            const float area = glm::length(face);
            // Written as a negation so that NaN is rejected along with zero; the division by
            // `area` below relies on it.
            if (!(area > 0.0f) || !std::isfinite(area)) continue;
            for (Corner& corner : c) {
                // A missing or zero normal is replaced by the flat normal of the face.
                if (!corner.hasNormal || !(glm::length(corner.normal) > 0.0f)) corner.normal = face / area;
            }
            // The map is ordered by material index, so parts come out in that order with the
            // fallback last.
            auto& list = byMaterial[material];
            list.insert(list.end(), c, c + 3);
        }
    }
    if (needsFallback) {
        ModelMaterial grey;
        grey.name = "default";
        grey.color = glm::vec4(0.7f, 0.7f, 0.7f, 1.0f);
        model.materials.push_back(grey);
    }
    // Past this point there is at least one triangle, so the bounds below get real values.
    if (byMaterial.empty()) return fail("the OBJ has no triangles");

    // The catalog's rotation, then its size.
    glm::mat3 rotation(1.0f);
    if (entry.modelRotation) {
        const auto& m = *entry.modelRotation;
        // Row-major in the index; glm is column-major.
        rotation = glm::mat3(m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]);
    }
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
    for (auto& [material, corners] : byMaterial) {
        for (Corner& c : corners) {
            c.position = rotation * c.position;
            c.normal = rotation * c.normal;
            lo = glm::min(lo, c.position);
            hi = glm::max(hi, c.position);
        }
    }
    const glm::vec3 extent = hi - lo;
    // Centimetres to metres, with height on y and depth on z. A width of 60 becomes 0.6, and a
    // model 120 units wide is then scaled by 0.005 along x.
    const glm::vec3 wanted = glm::vec3(entry.width, entry.height, entry.depth) * 0.01f;
    glm::vec3 scale(1.0f);
    for (int a = 0; a < 3; ++a) {
        // Each axis scales on its own. A flat axis or one without a stated size keeps the factor
        // 1, which also avoids dividing by zero.
        if (extent[a] > 1e-6f && wanted[a] > 0.0f) scale[a] = wanted[a] / extent[a];
    }
    // The origin ends up in the middle of the footprint at the model's lowest point, so the model
    // stands on y = 0.
    const glm::vec3 centre((lo.x + hi.x) * 0.5f, lo.y, (lo.z + hi.z) * 0.5f);

    std::size_t triangles = 0;
    for (const auto& [material, corners] : byMaterial) triangles += corners.size() / 3;
    const std::size_t budget = static_cast<std::size_t>(std::max(1, options.maxTriangles));
    for (auto& [material, corners] : byMaterial) {
        std::vector<ModelVertex> vertices;
        vertices.reserve(corners.size());
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            // Mirror across x; swap two corners so the winding stays outward.
            for (std::size_t k : {i, i + 2, i + 1}) {
                const Corner& c = corners[k];
                ModelVertex v;
                // The centre is in unscaled units and has to be subtracted before scaling.
                v.position = (c.position - centre) * scale;
                v.position.x = -v.position.x;
                // Normals are divided by the scale so they stay perpendicular when the axes
                // differ: with scale (2, 1, 1), (1, 1, 0) turns into (0.5, 1, 0) before it is
                // normalised.
                glm::vec3 n = c.normal / scale;
                n.x = -n.x;
                const float len = glm::length(n);
                v.normal = len > 0.0f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
                v.uv = c.uv;
                vertices.push_back(v);
            }
        }
        // Over budget, each material gets its proportion: 3000 of 9000 triangles with a budget of
        // 6000 gives 2000. Multiplying before dividing keeps the precision. The minimum of 4 means
        // many small parts can together exceed the budget.
        const std::size_t share = triangles <= budget ? corners.size() / 3
                                                      : std::max<std::size_t>(4, corners.size() / 3 * budget / triangles);
        model.parts.push_back(BuildPart(material, vertices, share));
    }
    // Measured again from the finished parts, since simplification may have removed the outermost
    // vertices.
    model.boundsMin = glm::vec3(std::numeric_limits<float>::max());
    model.boundsMax = glm::vec3(std::numeric_limits<float>::lowest());
    for (const ModelPart& p : model.parts) {
        for (const ModelVertex& v : p.vertices) {
            model.boundsMin = glm::min(model.boundsMin, v.position);
            model.boundsMax = glm::max(model.boundsMax, v.position);
        }
    }
    // The remaining credit fields, catalog and licence, are set by ModelImporter::Import, which
    // also fills in an empty creator.
    model.credit.id = entry.id;
    model.credit.title = entry.name;
    model.credit.category = entry.category;
    model.credit.creator = entry.creator;
    return result;
}

std::optional<ObjImportResult> ImportCatalogModel(const CatalogArchive& archive, const CatalogEntry& entry,
                                                  const ObjImportOptions& options, std::string* error) {
    const std::optional<std::string> obj = archive.Read(entry.model);
    if (!obj) {
        if (error) *error = "model '" + entry.shortId + "': '" + entry.model + "' is missing from " + archive.path();
        return std::nullopt;
    }
    std::string folder = Folder(entry.model);
    if (!folder.empty() && folder.front() == '/') folder.erase(0, 1);
    // Library and texture names are taken relative to the OBJ's folder: for "a/b/x.obj",
    // "wood.png" is read as "a/b/wood.png". The archive is captured by reference, which is enough
    // because the reader is used only during this call.
    const ObjFileReader reader = [&archive, folder](const std::string& name) { return archive.Read(folder + name); };
    return ImportObj(*obj, reader, entry, options, error);
}

}  // namespace engine
