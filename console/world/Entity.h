#pragma once

#include "text/Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glent {

// Anything that can be named in the game world: an artefact or a character.
class Entity {
public:
    // The name is stored lower-cased; it is the key for finding an entity by name and is never
    // matched against what the player types.
    explicit Entity(std::string_view name);
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // Appends the text, lower-cased, to the words and phrases the entity answers to.
    void add_synonym(std::string_view synonym);
    // True when the lower-cased phrase equals one of the synonyms as a whole.
    bool answers_to(std::string_view phrase) const;

    std::string get_name() const { return name_; }
    const std::vector<std::string>& get_synonyms() const { return synonyms_; }
    // The short text of room lists, the inventory and the which-one question.
    std::string get_description() const { return description_; }
    void set_description(std::string_view description) { description_ = description; }
    std::string get_examine_text() const { return examine_text_; }
    void set_examine_text(std::string_view text) { examine_text_ = text; }

    // The id of the room where the entity is; 0 out of play, -1 parked while a game is saved.
    std::int32_t location = 0;
    // Its meaning belongs to each entity and the handlers that test it (lit, filled, cured...).
    std::uint8_t state = 0;

private:
    std::string name_;
    std::vector<std::string> synonyms_;
    std::string description_ = "???";
    std::string examine_text_ = "???";
};

// The candidates, in order, that a typed phrase names at a location (any location when it is
// negative): those answering to the phrase; when that is not exactly one, the first whose
// lower-cased description equals the phrase, if there is one. An empty phrase names nothing.
template <typename Candidate, typename Range>
std::vector<Candidate*> resolve_phrase(const Range& candidates, std::string_view phrase,
                                       std::int32_t location) {
    std::vector<Candidate*> result;
    if (phrase.empty())
        return result;
    const auto at_location = [location](const Candidate& candidate) {
        return location < 0 || candidate.location == location;
    };
    for (Candidate* candidate : candidates)
        if (candidate->answers_to(phrase) && at_location(*candidate))
            result.push_back(candidate);
    if (result.size() == 1)
        return result;
    const std::string wanted = to_lower(phrase);
    for (Candidate* candidate : candidates)
        if (to_lower(candidate->get_description()) == wanted && at_location(*candidate))
            return {candidate};
    return result;
}

} // namespace glent
