#pragma once

#include "world/Artefact_Manager.h"
#include "world/Room.h"

#include <map>
#include <memory>

namespace glent {

class Saved_Game_Writer;
struct Saved_Game;

// The rooms by id, and with them world_artefacts: every artefact no character carries.
class World {
public:
    // The one World, made on first use.
    static World& instance();
    // Deletes the World with its rooms and artefacts; the next instance() makes a new one.
    static void destroy_instance();

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // A new empty room under the id; none when the id is already used.
    Room* add_room(std::int32_t id);
    // The room with the id, or none.
    Room* room(std::int32_t id) const;
    const std::map<std::int32_t, std::unique_ptr<Room>>& rooms() const { return rooms_; }
    // Deletes every room; the artefacts stay.
    void clear_rooms();

    Artefact_Manager& artefacts() { return *artefacts_; }

    // The world's sections of a saved game: every room's exits and visited flag in id order,
    // then the artefacts of world_artefacts.
    void save(Saved_Game_Writer& file) const;
    void load(const Saved_Game& saved);

private:
    std::map<std::int32_t, std::unique_ptr<Room>> rooms_;
    std::unique_ptr<Artefact_Manager> artefacts_;
};

// Every artefact that no character carries, in the order they were made.
Artefact_Manager& world_artefacts();

} // namespace glent
