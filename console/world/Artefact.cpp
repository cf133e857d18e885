/*
 * Reads an artefact's open state from whether its description begins "open".
 */
#include "world/Artefact.h"

namespace glent {

Artefact::~Artefact() = default;

bool Artefact::is_open() const {
    return get_description().starts_with("open");
}

} // namespace glent
