// Glent: "The Hall of the Glent of Vardel", a console adventure.
#include "game/Game.h"
#include "game/Random.h"
#include "screen/Terminal_Mode.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <optional>

int main() {
    // GLENT_SEED fixes the random numbers so that a run can be repeated.
    std::uint32_t seed = static_cast<std::uint32_t>(std::time(nullptr));
    if (const char* fixed = std::getenv("GLENT_SEED")) {
        const std::optional<std::uint32_t> parsed = glent::parse_seed(fixed);
        if (!parsed) {
            std::cerr << "Glent: GLENT_SEED must be a whole number from 0 to 4294967295.\n";
            return 2;
        }
        seed = *parsed;
    }
    glent::install_random_source(glent::seeded_random(seed));

    glent::Terminal_Guard terminal;
    glent::Game game;
    glent::run_game(game);
    glent::free_game(game);
    return 0;
}
