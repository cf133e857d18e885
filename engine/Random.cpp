#include "Random.h"

#include <cstdint>

namespace vesk {

int RandomBelow(std::mt19937& generator, int count) {
    if (count < 1)
        return 0;
    // Rejection sampling: draws from the top, incomplete block of 32-bit values are repeated,
    // so that every result is equally likely.
    const std::uint64_t range = std::uint64_t{1} << 32;
    const std::uint64_t n = static_cast<std::uint64_t>(count);
    const std::uint64_t limit = range - range % n;
    std::uint64_t draw;
    do
        draw = generator();
    while (draw >= limit);
    return static_cast<int>(draw % n);
}

} // namespace vesk
