#pragma once

#include "Memory_Console.h"
#include "game/Random.h"

#include <deque>
#include <gtest/gtest.h>
#include <sstream>

namespace glent {
class Player;
}

namespace glent::testing {

// Random numbers in a given order, so that a test can choose what the characters do; 0 once
// the list is used up.
class Scripted_Random : public Random_Source {
public:
    explicit Scripted_Random(std::deque<std::uint32_t>& values) : values_(values) {}
    std::uint32_t next() override;

private:
    std::deque<std::uint32_t>& values_;
};

// A fresh game state for each test: a plain memory console, typed input from a string, scripted
// random numbers, and no world, characters, parser or clock until the test asks for them.
class Glent_Test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The world of a new game: rooms, artefacts, the letter in the player's hands, the four
    // characters, the clock at 19:00 on day 0.
    void start_game();
    // What the player types from now on.
    void type(const std::string& text);
    // The random numbers the game draws next, in order.
    void draw(std::initializer_list<std::uint32_t> values);
    // The transcript so far, which is then forgotten.
    std::string output();
    Player& player();

    Memory_Console* screen = nullptr;
    std::deque<std::uint32_t> random_values;
    std::istringstream typed;
};

// The number of times a text occurs in another.
int occurrences(const std::string& text, const std::string& part);

// The text without the line ends that wrapping put in: those that follow a blank or a hyphen
// (a line end that a text itself has after a blank goes too).
std::string unwrapped(const std::string& text);

} // namespace glent::testing
