#pragma once

#include "world/Directions.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace glent {

// One room of the house, the grounds or the caverns.
class Room {
public:
    void set_name(std::string_view name) { name_ = name; }
    std::string get_name() const { return name_; }
    void set_description(std::string_view description) { description_ = description; }
    std::string get_description() const { return description_; }

    // Set once the room has been described in full.
    bool visited = false;
    // The room each way leads to, in direction order: a positive id is an open way, 0 no way,
    // a negative value a closed passage to the room of its absolute value.
    std::array<std::int32_t, direction_count> exits{};
    // Cannot be seen without a light.
    bool dark = false;

private:
    std::string name_;
    std::string description_;
};

} // namespace glent
