#include "characters/Character_Manager.h"
#include "game/Game_Clock.h"
#include "game/Light.h"
#include "game/Random.h"
#include "game/Room_Description.h"
#include "handlers/Artefact_Lookup.h"
#include "handlers/Verb_Handlers.h"
#include "screen/Console.h"
#include "screen/Wrapped_Output.h"
#include "world/Room_Ids.h"

#include <optional>

namespace glent {

namespace {

// The bathroom door in the east corridor, still locked.
constexpr int locked_bathroom = -rooms::bathroom;

// The letters a direction word is read by: short words as typed, "north" and its kind by their
// first letter, long words by their first and sixth letters once a hyphen is taken out
// ("north-west" gives "nw", "upward" gives "ud"). A word of three letters, or none, has no
// letters to read.
std::string direction_letters(std::string word) {
    const std::size_t length = word.size();
    if (length == 1 || length == 2)
        return word;
    if (length == 4 || length == 5)
        return word.substr(0, 1);
    if (length < 6)
        return {};
    if (const std::size_t hyphen = word.find('-'); hyphen != std::string::npos)
        word.erase(hyphen, 1);
    return word.size() > 5 ? std::string{word[0], word[5]} : word.substr(0, 1);
}

// The exit index the letters name: up and down first, then north and south with their
// diagonals, then west and east.
std::optional<int> decode_direction(const std::string& letters) {
    const auto has = [&](char letter) { return letters.find(letter) != std::string::npos; };
    if (has('u'))
        return way::up;
    if (has('d'))
        return way::down;
    if (has('n'))
        return has('w') ? way::north_west : has('e') ? way::north_east : way::north;
    if (has('s'))
        return has('w') ? way::south_west : has('e') ? way::south_east : way::south;
    if (has('w'))
        return way::west;
    if (has('e'))
        return way::east;
    return std::nullopt;
}

bool is_dark_and_unlit(const Room* room) {
    return room && room->dark && !is_light_here();
}

// Refuses a move that finds no way through; in an unlit dark room the attempt ends in a fall.
int refuse_no_way(const Room* room) {
    if (is_dark_and_unlit(room)) {
        print_wrapped("In the unknown darkness you trip over something you cannot see, fall, hit "
                      "your head and knock yourself out. You should really know better than to go "
                      "wandering around a strange place in the dark.");
        Game_Clock::instance().advance(10 + random_below(15));
    } else {
        out() << "Can't go that way!\n";
    }
    return -1;
}

// A character still guarding its post (one that sleeps or has turned to stone is at 0).
bool is_on_guard(const std::string& name) {
    const Character* guard = Character_Manager::instance().find_by_name(name);
    return guard && guard->location != out_of_play;
}

// A lit candle carried out of the rooms below ground is blown out.
void blow_out_candle(const Character& actor, int destination) {
    Artefact* candle = carried(actor, "candle");
    if (!candle || !candle->state)
        return;
    // It burns on only below ground: in the cellars, the crypt and the caverns.
    if (destination >= rooms::first_cellar && destination <= rooms::glent_hall)
        return;
    print_wrapped("As you walk a stray draught blows, causing the candle to gutter and go out.");
    candle->state = 0;
    candle->set_description("candle");
    out() << "\n";
}

} // namespace

int cmd_look(Character&, Word_List&) {
    describe_room(2);
    return 0;
}

int cmd_go(Character& actor, Word_List& words) {
    const Room* room = World::instance().room(actor.location);
    if (is_dark_and_unlit(room))
        out() << "Dangerous to move in the dark!\n\n";

    const std::size_t word_at = !words.empty() && words[0] == "go" ? 1 : 0;
    const std::string word = word_at < words.size() ? words[word_at] : std::string{};
    const std::optional<int> direction = decode_direction(direction_letters(word));
    const int exit = room && direction ? room->exits[static_cast<std::size_t>(*direction)] : 0;

    if (exit == locked_bathroom) {
        print_wrapped("Despite repeated shoves, the door resolutely refuses to open. Closer "
                      "inspection reveals both that it is locked on the other side and scratch "
                      "marks on the fascia plate.");
        return -1;
    }
    if (exit < 1)
        return refuse_no_way(room);
    if (actor.location == rooms::vast_cavern && exit == rooms::narthex && is_on_guard("dragon")) {
        print_wrapped("As you begin to walk along the cobbled path, the dragon opens its eyes "
                      "widely and just stares at you until you step back, discretion being the "
                      "better part of staying alive and all that.");
        return -1;
    }
    if (actor.location == rooms::narthex && exit == rooms::glent_hall && is_on_guard("sphinx")) {
        print_wrapped("Before you can get anywhere near the stairs, the statue of the sphinx comes "
                      "alive! It rears up, screeching and flapping its wings until you retreat, at "
                      "which point it settles down once more.");
        return -1;
    }

    out() << "OK.\n\n";
    blow_out_candle(actor, exit);
    actor.location = exit;
    Game_Clock& clock = Game_Clock::instance();
    clock.advance(1);
    // The bag of gold coins is heavy going.
    if (carried(actor, "gold coins"))
        clock.advance(1 + random_below(4));
    return 0;
}

} // namespace glent
