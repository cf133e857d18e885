/*
 * Moves the ghost among the cellars and lets it chase the player off. Each turn, act may move it.
 * When it shares the player's room, a player carrying handbell, prayer book and lit candle stands
 * firm; otherwise the player is sent to another cellar.
 */
#include "characters/Ghost.h"

#include "characters/Character_Manager.h"
#include "characters/Speech.h"
#include "game/Game_Clock.h"
#include "game/Random.h"
#include "screen/Colours.h"
#include "screen/Console.h"
#include "screen/Wrapped_Output.h"
#include "world/Room_Ids.h"

namespace glent {

int random_cellar() {
    // Plus one so both ends can be drawn: cellars 20 to 29 give random_below(10).
    return rooms::first_cellar + random_below(rooms::last_cellar - rooms::first_cellar + 1);
}

Ghost::Ghost() : Character("ghost") {
    add_synonym("ghost");
    add_synonym("spectre");
    add_synonym("phantom");
    set_description("ghost");
    set_examine_text("The ghost is hardly visible at all: just the shape of a body, arms and "
                     "hands, and an angry, glowering face.");
    location = random_cellar();
}

Ghost::~Ghost() = default;

int Ghost::act() {
    Player& player = Character_Manager::instance().player();
    if (random_below(100) < 50) {
        // On half the turns it moves, perhaps to the same room; the glimpse shows whenever it was
        // with the player, even then.
        const int next_room = random_cellar();
        if (player.location == location)
            say_paragraph("You could have sworn you saw something out of the corner of your "
                          "eye... but you probably imagined it.");
        location = next_room;
    }
    if (player.location != location)
        return 0;

    const Artefact* handbell = player.inventory.find_by_name("handbell");
    const Artefact* prayer_book = player.inventory.find_by_name("prayer book");
    const Artefact* candle = player.inventory.find_by_name("candle");
    // A non-zero candle state counts as lit; all three must be carried.
    if (handbell && prayer_book && candle && candle->state) {
        say_paragraph(
            "With a screech and a roar, a ghost flies out of the darkness at you, only to "
            "pull up short a few feet away with a frustrated expression on its face. "
            "Muttering sibilant curses, it drift-slinks away into the darkness.");
        return 0;
    }
    say_paragraph("With a screech and a roar, a ghost flies out of the darkness at you, arms "
                  "outstretched! It doesn't stop as it hurtles towards you, screaming like the "
                  "damned!");
    out() << "\n" << fg_cyan;
    print_wrapped("You add a scream of your own to the noise the ghost is making as you run "
                  "blindly into the darkness of the cellars! ",
                  true);
    int refuge = random_cellar();
    // Redrawn until it differs, so the player always lands in another cellar, away from the ghost.
    while (refuge == player.location)
        refuge = random_cellar();
    player.location = refuge;
    // 10 plus 0 to 15: a flight costs 10 to 25 minutes.
    Game_Clock::instance().advance(10 + random_below(16));
    return 0;
}

int Ghost::respond(Character& actor, const Word_List&) {
    if (!within_reach(*this, actor))
        return 0;
    print_wrapped("The ghost stares at you... or perhaps through you. It's difficult to tell "
                  "which.");
    return 0;
}

} // namespace glent
