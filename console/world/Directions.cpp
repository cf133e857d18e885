/*
 * Turns an exit index into its direction name, empty outside 0 to 9.
 */
#include "world/Directions.h"

namespace glent {

std::string direction_name(int index) {
    if (index < 0 || index >= direction_count)
        return {};
    return std::string(direction_names[static_cast<std::size_t>(index)]);
}

} // namespace glent
