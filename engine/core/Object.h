#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

// Identity of a live engine object: a slot index and a generation. A destroyed object's slot is
// reused with a new generation, so an old id never resolves to a newer object.
struct ObjectId {
    uint32_t index = 0;       // 0 is the empty id
    uint32_t generation = 0;

    [[nodiscard]] bool IsEmpty() const { return index == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
    friend bool operator<(const ObjectId& a, const ObjectId& b) {
        return a.index != b.index ? a.index < b.index : a.generation < b.generation;
    }
};

// Base of scene objects and components: gives every instance a stable identity that weak
// handles resolve through a process-wide slot table.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] ObjectId Id() const { return id_; }

    // The live object with this id, or null once it was destroyed.
    [[nodiscard]] static Object* Resolve(ObjectId id);
    [[nodiscard]] static std::size_t LiveCount();

private:
    ObjectId id_;
};

}  // namespace engine

template <>
struct std::hash<engine::ObjectId> {
    std::size_t operator()(const engine::ObjectId& id) const noexcept {
        return (static_cast<std::size_t>(id.generation) << 32) ^ id.index;
    }
};
