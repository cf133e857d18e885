/*
 * Gives each test a memory console, typed input and scripted random numbers, and destroys the
 * world, character, parser and clock singletons afterwards. Scripted_Random reads the fixture's
 * own deque by reference, so draw() can still add values after SetUp.
 */
#include "Glent_Fixture.h"

#include "characters/Character_Manager.h"
#include "game/Game.h"
#include "game/Game_Clock.h"
#include "parser/Parser.h"
#include "screen/Line_Input.h"
#include "world/World.h"

namespace glent::testing {

std::uint32_t Scripted_Random::next() {
    // Once the script runs out, every draw is 0.
    if (values_.empty())
        return 0;
    const std::uint32_t value = values_.front();
    values_.pop_front();
    return value;
}

void Glent_Test::SetUp() {
    screen = &install_memory_console({80, 25}, false);
    install_input(typed, false);
    install_random_source(std::make_unique<Scripted_Random>(random_values));
}

void Glent_Test::TearDown() {
    World::destroy_instance();
    Character_Manager::destroy_instance();
    Parser::destroy_instance();
    Game_Clock::destroy_instance();
    install_random_source(nullptr);
}

void Glent_Test::start_game() {
    set_up_world();
    Parser::instance().build_verb_table();
    Game_Clock& clock = Game_Clock::instance();
    clock.minute = 0;
    clock.hour = 19;
    clock.day = 0;
}

void Glent_Test::type(const std::string& text) {
    // clear() resets the end-of-file state left by earlier reads, so the new text can be read.
    typed.clear();
    typed.str(text);
    install_input(typed, false);
}

void Glent_Test::draw(std::initializer_list<std::uint32_t> values) {
    random_values.insert(random_values.end(), values);
}

std::string Glent_Test::output() {
    std::string text = screen->transcript();
    screen->forget_transcript();
    return text;
}

Player& Glent_Test::player() {
    return Character_Manager::instance().player();
}

int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // Searching again from one past the last match counts overlapping matches: 'aa' occurs twice
    // in 'aaa'.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

std::string unwrapped(const std::string& text) {
    std::string joined;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\n' && i > 0 && (text[i - 1] == ' ' || text[i - 1] == '-')))
            joined += text[i];
    return joined;
}

} // namespace glent::testing
