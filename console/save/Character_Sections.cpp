// The player and the other characters of a saved game.
#include "characters/Character_Manager.h"
#include "save/Saved_Game.h"

namespace glent {

// Writes the player's location, state and load, then a count, then each named character's name,
// location and state. The reader that fills Saved_Game must parse in this same order.
void Character_Manager::save(Saved_Game_Writer& file) const {
    file.put_int32(player_->location);
    file.put_byte(player_->state);
    file.put_int32(player_->load);
    file.put_int32(static_cast<std::int32_t>(characters_.size()));
    for (const auto& [name, character] : characters_) {
        file.put_counted_string(name);
        file.put_int32(character->location);
        file.put_byte(character->state);
    }
}

// Restores the player's location and state; the saved load is not applied here. Only characters
// still found by name are updated, and a saved name with no match is skipped.
void Character_Manager::load(const Saved_Game& saved) {
    player_->location = saved.player_location;
    player_->state = saved.player_state;
    for (const Saved_Game::Character_Record& record : saved.characters) {
        Character* character = find_by_name(record.name);
        if (!character)
            continue;
        character->location = record.location;
        character->state = record.state;
    }
}

} // namespace glent
