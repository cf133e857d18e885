#pragma once

#include <random>

namespace vesk {

// A uniformly drawn whole number from 0 to count - 1; 0 when count is below 1. The draw uses
// only the generator's own output, so a seeded generator gives the same numbers with every
// standard library.
int RandomBelow(std::mt19937& generator, int count);

} // namespace vesk
