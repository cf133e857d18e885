/*
 * Stores the name and each synonym lower-cased, so matching ignores case: a typed phrase is
 * lower-cased and compared whole with each synonym.
 */
#include "world/Entity.h"

#include "text/Text.h"

#include <algorithm>

namespace glent {

Entity::Entity(std::string_view name) : name_(to_lower(name)) {}

Entity::~Entity() = default;

void Entity::add_synonym(std::string_view synonym) {
    synonyms_.push_back(to_lower(synonym));
}

bool Entity::answers_to(std::string_view phrase) const {
    const std::string wanted = to_lower(phrase);
    return std::find(synonyms_.begin(), synonyms_.end(), wanted) != synonyms_.end();
}

} // namespace glent
