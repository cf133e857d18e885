#pragma once

#include "characters/Player.h"

#include <concepts>
#include <map>
#include <memory>
#include <string>

namespace glent {

class Saved_Game_Writer;
struct Saved_Game;

// The player and the other characters, these by name in byte order.
class Character_Manager {
public:
    // The one manager, made with its player on first use.
    static Character_Manager& instance();
    // Deletes the manager, its characters and the player; the next instance() makes new ones.
    static void destroy_instance();

    Character_Manager();
    ~Character_Manager();
    Character_Manager(const Character_Manager&) = delete;
    Character_Manager& operator=(const Character_Manager&) = delete;

    Player& player() { return *player_; }

    // Registers the character under the name exactly as given and takes it over. Refused, with
    // the character left to the caller, when the name is taken or the character is the player
    // or already registered.
    template <std::derived_from<Character> Kind>
    bool add(const std::string& name, std::unique_ptr<Kind>&& character) {
        if (!accepts(name, character.get()))
            return false;
        characters_.emplace(name, std::move(character));
        return true;
    }
    // The character registered under exactly that name, or none.
    Character* find_by_name(const std::string& name) const;
    // The registered characters a typed phrase names, in name order (see resolve_phrase).
    std::vector<Character*> resolve(std::string_view phrase, std::int32_t location) const;
    // Every registered character acts once, in name order; the player does not.
    void act_all();
    // Deletes every registered character; the player stays.
    void delete_others();
    const std::map<std::string, std::unique_ptr<Character>>& characters() const {
        return characters_;
    }

    // The characters' sections of a saved game: the player's location, state and load, then the
    // count and each registered character's name, location and state, in name order.
    void save(Saved_Game_Writer& file) const;
    // Sets the player's location and state and those of each character the saved game names;
    // the load is left to the caller, who knows what the player carries.
    void load(const Saved_Game& saved);

private:
    bool accepts(const std::string& name, const Character* character) const;
    std::vector<Character*> registered() const;

    std::unique_ptr<Player> player_;
    std::map<std::string, std::unique_ptr<Character>> characters_;
};

} // namespace glent
