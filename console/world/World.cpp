/*
 * Holds the one World in a function-local pointer that instance() fills on first use and
 * destroy_instance() empties; rooms sit in a map by id, each owning its Room.
 */
#include "world/World.h"

namespace glent {

namespace {

std::unique_ptr<World>& the_world() {
    static std::unique_ptr<World> world;
    return world;
}

} // namespace

World& World::instance() {
    auto& world = the_world();
    if (!world)
        world = std::make_unique<World>();
    return *world;
}

void World::destroy_instance() {
    the_world().reset();
}

World::World() : artefacts_(std::make_unique<Artefact_Manager>()) {}

World::~World() {
    clear_rooms();
    artefacts_.reset();
}

Room* World::add_room(std::int32_t id) {
    // Inserts a null slot only for a new id, so an existing room is kept and the caller gets
    // nullptr.
    auto [entry, added] = rooms_.try_emplace(id, nullptr);
    if (!added)
        return nullptr;
    entry->second = std::make_unique<Room>();
    return entry->second.get();
}

Room* World::room(std::int32_t id) const {
    const auto found = rooms_.find(id);
    return found == rooms_.end() ? nullptr : found->second.get();
}

void World::clear_rooms() {
    rooms_.clear();
}

Artefact_Manager& world_artefacts() {
    return World::instance().artefacts();
}

} // namespace glent
