/*
 * Packs a set of imported models into one file and unpacks it again. Write serialises the cache
 * with Body, compresses the result and puts a fixed header before it; Read checks the header,
 * unpacks and hands the bytes to ParseBody, while ReadSourceHash stops after the header. Header
 * numbers are written byte by byte, low byte first, but body values are copied in the machine's
 * own memory layout. Body and ParseBody must therefore keep the same fields in the same order, and
 * a change to either, or to a struct copied whole, calls for a new kFormatVersion.
 */
#include "engine/model/ModelCache.h"

#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <type_traits>

// libstb ships stb_image_write's zlib coder compiled; its header declares it only in the
// implementation part.
extern "C" unsigned char* stbi_zlib_compress(unsigned char* data, int data_len, int* out_len, int quality);

namespace engine {
namespace {

constexpr char kMagic[8] = {'H', 'H', 'M', 'O', 'D', 'E', 'L', 'S'};
// Magic, format version, source hash, flags, unpacked body size, packed size: 8 + 4 + 8 + 4 + 4 +
// 4 = 32 bytes, in the order Write appends them.
constexpr std::size_t kHeaderSize = sizeof(kMagic) + 4 + 8 + 4 + 4 + 4;
constexpr std::uint32_t kFlagCatalogsMissing = 1;
// Sanity bounds for what a body may claim, so a damaged file cannot ask for gigabytes.
constexpr std::uint32_t kMaxBody = 512u * 1024u * 1024u;

// Appends values to a growing byte buffer with no padding or type marks between them, so only a
// Reader making the matching calls in the same order can take them apart.
class Writer {
public:
    template <typename T>
    void Put(T value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* p = reinterpret_cast<const char*>(&value);
        bytes.insert(bytes.end(), p, p + sizeof(T));
    }
    // A 32-bit length, then the characters without a terminator: "abc" takes 4 + 3 = 7 bytes.
    void PutString(const std::string& s) {
        Put(static_cast<std::uint32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    // An element count, then the elements as one block of memory. A ModelVertex goes out whole, so
    // adding or reordering its fields changes the file format.
    template <typename T>
    void PutArray(const std::vector<T>& items) {
        static_assert(std::is_trivially_copyable_v<T>);
        Put(static_cast<std::uint32_t>(items.size()));
        const auto* p = reinterpret_cast<const char*>(items.data());
        bytes.insert(bytes.end(), p, p + items.size() * sizeof(T));
    }
    std::vector<char> bytes;
};

// Walks a byte block it does not own, which must outlive it. at_ never passes size_, so size_ -
// at_ cannot wrap around and is the number of bytes left.
class Reader {
public:
    Reader(const char* data, std::size_t size) : data_(data), size_(size) {}
    template <typename T>
    bool Get(T& value) {
        if (size_ - at_ < sizeof(T)) return Fail();
        std::memcpy(&value, data_ + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool GetString(std::string& s) {
        std::uint32_t n = 0;
        if (!Get(n) || size_ - at_ < n) return Fail();
        s.assign(data_ + at_, n);
        at_ += n;
        return true;
    }
    template <typename T>
    bool GetArray(std::vector<T>& items) {
        std::uint32_t n = 0;
        // Divides the bytes left instead of multiplying n, so a huge count cannot overflow the
        // test. With 100 bytes left and 32-byte elements, 3 fit and a count of 4 fails before
        // anything is allocated.
        if (!Get(n) || (size_ - at_) / sizeof(T) < n) return Fail();
        items.resize(n);
        std::memcpy(items.data(), data_ + at_, static_cast<std::size_t>(n) * sizeof(T));
        at_ += static_cast<std::size_t>(n) * sizeof(T);
        return true;
    }
    [[nodiscard]] bool AtEnd() const { return at_ == size_; }

private:
    // Jumps to the end so that later reads of a value fail too. AtEnd is then true as well, so it
    // means success only together with the result of the reads.
    bool Fail() {
        at_ = size_;
        return false;
    }
    const char* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void PutCredit(Writer& w, const ModelCredit& c) {
    w.PutString(c.catalog);
    w.PutString(c.id);
    w.PutString(c.title);
    w.PutString(c.category);
    w.PutString(c.creator);
    w.PutString(c.license);
    w.Put(static_cast<std::uint8_t>(c.attribution ? 1 : 0));
}

bool GetCredit(Reader& r, ModelCredit& c) {
    std::uint8_t attribution = 0;
    // The && chain stops at the first failed read, and its order must match PutCredit.
    const bool ok = r.GetString(c.catalog) && r.GetString(c.id) && r.GetString(c.title) && r.GetString(c.category) &&
                    r.GetString(c.creator) && r.GetString(c.license) && r.Get(attribution);
    c.attribution = attribution != 0;
    return ok;
}

// Textures come before models because ParseBody checks each material's texture index against the
// number of textures already read.
std::vector<char> Body(const ModelCache& cache) {
    Writer w;
    w.Put(static_cast<std::uint32_t>(cache.textures.size()));
    for (const ModelTexture& t : cache.textures) {
        w.PutString(t.name);
        w.Put(static_cast<std::int32_t>(t.width));
        w.Put(static_cast<std::int32_t>(t.height));
        w.PutArray(t.rgba);
    }
    w.Put(static_cast<std::uint32_t>(cache.models.size()));
    for (const ModelAsset& m : cache.models) {
        w.PutString(m.name);
        w.Put(m.boundsMin);
        w.Put(m.boundsMax);
        PutCredit(w, m.credit);
        w.Put(static_cast<std::uint32_t>(m.materials.size()));
        for (const ModelMaterial& mat : m.materials) {
            w.PutString(mat.name);
            w.Put(mat.color);
            w.Put(static_cast<std::int32_t>(mat.texture));
        }
        w.Put(static_cast<std::uint32_t>(m.parts.size()));
        for (const ModelPart& p : m.parts) {
            w.Put(static_cast<std::int32_t>(p.material));
            w.PutArray(p.vertices);
            w.PutArray(p.indices);
        }
    }
    // bytes is a member, which a plain return would copy; the move hands over the buffer instead.
    return std::move(w.bytes);
}

// Rebuilds the cache and checks the links between its parts. `fault` is filled only when the data
// can be read but contradicts itself; a body that ends too early returns false and leaves it
// empty.
bool ParseBody(Reader& r, ModelCache& cache, std::string& fault) {
    std::uint32_t count = 0;
    if (!r.Get(count)) return false;
    cache.textures.resize(count);
    for (ModelTexture& t : cache.textures) {
        std::int32_t width = 0, height = 0;
        if (!r.GetString(t.name) || !r.Get(width) || !r.Get(height) || !r.GetArray(t.rgba)) return false;
        t.width = width;
        t.height = height;
        // Four bytes a pixel: a 64 x 32 picture must bring 8192 bytes. Negative sizes are ruled
        // out first, since the cast to size_t would turn them into huge numbers.
        if (width < 0 || height < 0 || t.rgba.size() != static_cast<std::size_t>(width) * height * 4) {
            fault = "texture '" + t.name + "' has the wrong number of pixels";
            return false;
        }
    }
    if (!r.Get(count)) return false;
    cache.models.resize(count);
    for (ModelAsset& m : cache.models) {
        if (!r.GetString(m.name) || !r.Get(m.boundsMin) || !r.Get(m.boundsMax) || !GetCredit(r, m.credit)) return false;
        if (!r.Get(count)) return false;
        m.materials.resize(count);
        for (ModelMaterial& mat : m.materials) {
            std::int32_t texture = -1;
            if (!r.GetString(mat.name) || !r.Get(mat.color) || !r.Get(texture)) return false;
            // -1 means no texture and passes; with 3 textures the other accepted values are 0 to
            // 2.
            if (texture < -1 || texture >= static_cast<std::int32_t>(cache.textures.size())) {
                fault = "model '" + m.name + "' names texture " + std::to_string(texture) + " of " +
                        std::to_string(cache.textures.size());
                return false;
            }
            mat.texture = texture;
        }
        if (!r.Get(count)) return false;
        m.parts.resize(count);
        for (ModelPart& p : m.parts) {
            std::int32_t material = 0;
            if (!r.Get(material) || !r.GetArray(p.vertices) || !r.GetArray(p.indices)) return false;
            if (material < 0 || material >= static_cast<std::int32_t>(m.materials.size())) {
                fault = "model '" + m.name + "' has a part with no material";
                return false;
            }
            p.material = material;
            // Indices count from the start of their own part's vertices, not the model's, so each
            // part is checked against its own list.
            for (std::uint32_t index : p.indices) {
                if (index >= p.vertices.size()) {
                    fault = "model '" + m.name + "' has an index past its vertices";
                    return false;
                }
            }
        }
    }
    return true;
}

// Lowest byte first on any machine: 0x01020304 is stored as 04 03 02 01.
void PutLe32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

std::uint32_t Le32(const char* p) {
    std::uint32_t v = 0;
    // Going through unsigned char keeps a byte such as 0xFF at 255; a signed char would widen to
    // 0xFFFFFFFF and overwrite the higher bytes.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

std::uint64_t Le64(const char* p) {
    return static_cast<std::uint64_t>(Le32(p)) | (static_cast<std::uint64_t>(Le32(p + 4)) << 32);
}

// Reads in 64 KiB pieces and gives up once more than `limit` bytes have arrived, so an oversized
// file is not loaded whole.
bool ReadFile(const std::string& path, std::vector<char>& out, std::size_t limit) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.clear();
    char buffer[1 << 16];
    while (in) {
        in.read(buffer, sizeof(buffer));
        // The last read usually comes up short and ends the loop; gcount still tells how many
        // bytes it delivered.
        out.insert(out.end(), buffer, buffer + in.gcount());
        if (out.size() > limit) return false;
    }
    return true;
}

}  // namespace

std::size_t ModelAsset::TriangleCount() const {
    std::size_t n = 0;
    // Three indices make a triangle, so a part with 36 indices counts 12.
    for (const ModelPart& p : parts) n += p.indices.size() / 3;
    return n;
}

// The pointer goes into `models`, so it holds only while the cache lives and that vector is not
// changed. With duplicate names the first wins.
const ModelAsset* ModelCache::Find(std::string_view name) const {
    for (const ModelAsset& m : models) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

bool ModelCache::Write(const std::string& path, std::string* error) const {
    const std::vector<char> body = Body(*this);
    // This limit also keeps the size within the int that the compressor takes.
    if (body.size() > kMaxBody) {
        if (error) *error = path + ": the models take " + std::to_string(body.size() >> 20) + " MiB, more than a cache holds";
        return false;
    }
    int packedSize = 0;
    unsigned char* packed = stbi_zlib_compress(reinterpret_cast<unsigned char*>(const_cast<char*>(body.data())),
                                               static_cast<int>(body.size()), &packedSize, 6);
    if (packed == nullptr) {
        if (error) *error = path + ": cannot compress the models";
        return false;
    }
    std::vector<char> file(kMagic, kMagic + sizeof(kMagic));
    PutLe32(file, kFormatVersion);
    // The hash goes out as low half, then high half, which is how Le64 joins them again.
    PutLe32(file, static_cast<std::uint32_t>(sourceHash & 0xFFFFFFFFu));
    PutLe32(file, static_cast<std::uint32_t>(sourceHash >> 32));
    PutLe32(file, catalogsMissing ? kFlagCatalogsMissing : 0u);
    PutLe32(file, static_cast<std::uint32_t>(body.size()));
    PutLe32(file, static_cast<std::uint32_t>(packedSize));
    file.insert(file.end(), reinterpret_cast<char*>(packed), reinterpret_cast<char*>(packed) + packedSize);
    // The compressor's buffer comes from malloc, so it is released with free once copied.
    std::free(packed);

    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target(path);
    // An error here is not reported on its own: without the folder the temporary file cannot be
    // opened, and the check after the write returns the failure.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Same folder as the target, so the rename stays within one file system and swaps the file in
    // one step.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(file.data(), static_cast<std::streamsize>(file.size()));
        if (!out) {
            if (error) *error = temporary + ": cannot write the model cache";
            return false;
        }
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        if (error) *error = path + ": cannot replace the model cache (" + ec.message() + ")";
        // Reuses ec, so the message above has to be built first.
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

std::optional<ModelCache> ModelCache::Read(const std::string& path, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<ModelCache> {
        if (error) *error = path + ": " + why;
        return std::nullopt;
    };
    std::vector<char> file;
    if (!ReadFile(path, file, kMaxBody)) return fail("cannot read the model cache");
    if (file.size() < kHeaderSize || std::memcmp(file.data(), kMagic, sizeof(kMagic)) != 0) {
        return fail("not a model cache");
    }
    const char* h = file.data() + sizeof(kMagic);
    const std::uint32_t version = Le32(h);
    // Tested before the other fields, because their meaning depends on the format version.
    if (version != kFormatVersion) {
        return fail("model cache format " + std::to_string(version) + ", this build reads format " +
                    std::to_string(kFormatVersion) + " (rebuild to import the models again)");
    }
    ModelCache cache;
    cache.sourceHash = Le64(h + 4);
    cache.catalogsMissing = (Le32(h + 12) & kFlagCatalogsMissing) != 0;
    const std::uint32_t bodySize = Le32(h + 16);
    const std::uint32_t packedSize = Le32(h + 20);
    // The packed data must fill the rest of the file exactly: a 1032-byte file has to state 1000.
    // The subtraction cannot wrap, as shorter files were turned away above.
    if (bodySize > kMaxBody || packedSize != file.size() - kHeaderSize) return fail("the model cache is damaged (sizes)");
    int unpackedSize = 0;
    // bodySize is only the starting size of the output buffer, which can grow, so the real length
    // is compared afterwards. The final 1 says the data begins with a zlib header.
    char* unpacked = stbi_zlib_decode_malloc_guesssize_headerflag(file.data() + kHeaderSize, static_cast<int>(packedSize),
                                                                  static_cast<int>(bodySize), &unpackedSize, 1);
    if (unpacked == nullptr || static_cast<std::uint32_t>(unpackedSize) != bodySize) {
        std::free(unpacked);
        return fail("the model cache is damaged (cannot unpack)");
    }
    Reader reader(unpacked, static_cast<std::size_t>(unpackedSize));
    std::string fault;
    // Bytes left over after the last model count as damage too.
    const bool ok = ParseBody(reader, cache, fault) && reader.AtEnd();
    // The strings and vectors in `cache` hold their own copies, so the unpacked block can go
    // before the result is looked at.
    std::free(unpacked);
    if (!ok) return fail("the model cache is damaged" + (fault.empty() ? std::string() : " (" + fault + ")"));
    return cache;
}

// Checks only magic and version, not the sizes or the body, so a returned hash does not promise
// that Read will succeed.
std::optional<std::uint64_t> ModelCache::ReadSourceHash(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char header[kHeaderSize];
    if (!in.read(header, sizeof(header)) || std::memcmp(header, kMagic, sizeof(kMagic)) != 0) return std::nullopt;
    if (Le32(header + sizeof(kMagic)) != kFormatVersion) return std::nullopt;
    return Le64(header + sizeof(kMagic) + 4);
}

}  // namespace engine
