#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots;  // slot 0 stays empty (made with the first object)
    std::vector<uint32_t> freeList;
    std::size_t live = 0;
};

// Constant-initialised: no guard on every handle resolve, and it outlives every object that is
// destroyed during exit.
constinit SlotTable table;

SlotTable& Table() { return table; }

}  // namespace

Object::Object() {
    SlotTable& table = Table();
    uint32_t index;
    if (!table.freeList.empty()) {
        index = table.freeList.back();
        table.freeList.pop_back();
    } else {
        if (table.slots.empty()) table.slots.emplace_back();
        index = static_cast<uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    table.slots[index].object = this;
    id_ = ObjectId{index, table.slots[index].generation};
    ++table.live;
}

Object::~Object() {
    SlotTable& table = Table();
    Slot& slot = table.slots[id_.index];
    slot.object = nullptr;
    // The new generation makes the old id stale before the slot is offered again: after {5, 1}
    // dies, the next owner of slot 5 gets {5, 2}, and {5, 1} resolves to null.
    ++slot.generation;
    table.freeList.push_back(id_.index);
    --table.live;
}

Object* Object::Resolve(ObjectId id) {
    if (id.index == 0) return nullptr;
    const SlotTable& table = Table();
    if (id.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() { return Table().live; }

}  // namespace engine
