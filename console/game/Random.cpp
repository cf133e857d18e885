/*
 * Supplies every random number in the game from one replaceable generator. seeded_random wraps
 * std::mt19937 behind Random_Source, and install_random_source swaps the held generator.
 * random_below seeds one from the current time if nothing was installed before the first draw.
 * parse_seed only checks and converts text that may become a seed.
 */
#include "game/Random.h"

#include <charconv>
#include <ctime>
#include <random>

namespace glent {

namespace {

class Mersenne_Twister : public Random_Source {
public:
    explicit Mersenne_Twister(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t next() override { return static_cast<std::uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

// The function-local static is built on the first call and starts empty, so only
// install_random_source or the first draw fills it.
std::unique_ptr<Random_Source>& the_source() {
    static std::unique_ptr<Random_Source> source;
    return source;
}

} // namespace

std::unique_ptr<Random_Source> seeded_random(std::uint32_t seed) {
    return std::make_unique<Mersenne_Twister>(seed);
}

void install_random_source(std::unique_ptr<Random_Source> source) {
    the_source() = std::move(source);
}

int random_below(int n) {
    auto& source = the_source();
    if (!source)
        source = seeded_random(static_cast<std::uint32_t>(std::time(nullptr)));
    const std::uint32_t value = source->next();
    // The generator is advanced even when n is below 1, so every call uses up one value. Example:
    // a value of 10 with n 3 gives 1.
    return n < 1 ? 0 : static_cast<int>(value % static_cast<std::uint32_t>(n));
}

std::optional<std::uint32_t> parse_seed(std::string_view text) {
    std::uint32_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // from_chars for an unsigned type takes no sign or space and reports values above 4294967295
    // as an error. The stop check rejects trailing text such as "12x".
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return seed;
}

} // namespace glent
