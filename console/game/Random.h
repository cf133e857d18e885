#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace glent {

// Where the game's random numbers come from.
class Random_Source {
public:
    virtual ~Random_Source() = default;
    virtual std::uint32_t next() = 0;
};

// The standard library's Mersenne Twister.
std::unique_ptr<Random_Source> seeded_random(std::uint32_t seed);

// The generator every random number of the game is drawn from; before one is installed it is
// seeded from the time.
void install_random_source(std::unique_ptr<Random_Source> source);

// A random number from 0 to n - 1: the generator's next value modulo n (0 when n is below 1).
int random_below(int n);

// The seed a GLENT_SEED value gives: a whole number from 0 to 4294967295 and nothing else.
std::optional<std::uint32_t> parse_seed(std::string_view text);

} // namespace glent
