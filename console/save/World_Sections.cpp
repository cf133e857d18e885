// The rooms and artefacts of a saved game.
#include "save/Saved_Game.h"
#include "world/World.h"

namespace glent {

void World::save(Saved_Game_Writer& file) const {
    // Rooms are written in the iteration order of rooms_. load pairs records with rooms in that
    // same order.
    for (const auto& [id, room] : rooms_) {
        for (const std::int32_t exit : room->exits)
            file.put_int32(exit);
        file.put_flag(room->visited);
    }
    artefacts_->save(file);
}

void World::load(const Saved_Game& saved) {
    auto record = saved.rooms.begin();
    // The loop stops when either the rooms or the records run out, so any rooms beyond the records
    // keep their current values.
    for (auto entry = rooms_.begin(); entry != rooms_.end() && record != saved.rooms.end();
         ++entry, ++record) {
        entry->second->exits = record->exits;
        entry->second->visited = record->visited;
    }
    artefacts_->load(saved);
}

void Artefact_Manager::save(Saved_Game_Writer& file) const {
    file.put_int32(static_cast<std::int32_t>(artefacts_.size()));
    for (const auto& artefact : artefacts_) {
        file.put_counted_string(artefact->get_name());
        file.put_int32(artefact->location);
        file.put_byte(artefact->state);
        file.put_flag(artefact->worn);
    }
}

void Artefact_Manager::load(const Saved_Game& saved) {
    for (const Saved_Game::Artefact_Record& record : saved.artefacts) {
        // Records are matched by name, not position, so the file's artefact order need not match
        // the list. A name that is not found is skipped.
        Artefact* artefact = find_by_name(record.name);
        if (!artefact)
            continue;
        artefact->location = record.location;
        artefact->state = record.state;
        artefact->worn = record.worn;
    }
}

} // namespace glent
