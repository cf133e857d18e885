/*
 * Keeps the one manager in a function-local static pointer, made on demand and reset by
 * destroy_instance, and owns the player apart from the name-keyed map of the others. Registration
 * goes through accepts, and act_all and resolve both work from the pointer list that registered
 * builds.
 */
#include "characters/Character_Manager.h"

namespace glent {

namespace {

std::unique_ptr<Character_Manager>& the_manager() {
    static std::unique_ptr<Character_Manager> manager;
    return manager;
}

} // namespace

Character_Manager& Character_Manager::instance() {
    auto& manager = the_manager();
    if (!manager)
        manager = std::make_unique<Character_Manager>();
    return *manager;
}

void Character_Manager::destroy_instance() {
    the_manager().reset();
}

Character_Manager::Character_Manager() : player_(std::make_unique<Player>()) {}

Character_Manager::~Character_Manager() {
    characters_.clear();
    player_.reset();
}

bool Character_Manager::accepts(const std::string& name, const Character* character) const {
    // A name in use is refused first; the scan below then catches the same object registered under
    // another name.
    if (!character || character == player_.get() || characters_.contains(name))
        return false;
    for (const auto& [registered_name, registered_character] : characters_)
        if (registered_character.get() == character)
            return false;
    return true;
}

Character* Character_Manager::find_by_name(const std::string& name) const {
    const auto found = characters_.find(name);
    return found == characters_.end() ? nullptr : found->second.get();
}

std::vector<Character*> Character_Manager::resolve(std::string_view phrase,
                                                   std::int32_t location) const {
    return resolve_phrase<Character>(registered(), phrase, location);
}

void Character_Manager::act_all() {
    // Walks the list from registered, so the characters act in name order: austin, dragon, ghost,
    // sphinx for the four of a new game.
    for (Character* character : registered())
        character->act();
}

void Character_Manager::delete_others() {
    characters_.clear();
}

std::vector<Character*> Character_Manager::registered() const {
    std::vector<Character*> all;
    for (const auto& [name, character] : characters_)
        all.push_back(character.get());
    return all;
}

} // namespace glent
