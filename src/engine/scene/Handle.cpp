/*
 * Gives each entity a slot and generation, and recycles the slot on retirement; raising the
 * generation is what empties old handles.
 */
#include "engine/scene/Handle.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

std::vector<std::uint32_t> freeSlots;

} // namespace

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(EntityId::generations.size()));
        EntityId::generations.push_back(1);
    }
    id.slot = freeSlots.back();
    id.generation = EntityId::generations[id.slot];
    freeSlots.pop_back();
}

void Entity::Retire() {
    // A destroyed entity retires before its destructor retires it again; without this check its
    // slot would be freed twice.
    if (!id.IsAlive()) return;
    ++EntityId::generations[id.slot];
    freeSlots.push_back(id.slot);
}

void FailEmptyHandle(const std::type_info& pointerType) {
    Fail("used an empty handle where there should be a {}", PlainName(pointerType));
}

} // namespace engine
