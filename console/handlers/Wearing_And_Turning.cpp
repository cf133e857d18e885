#include "characters/Character.h"
#include "game/Game_Clock.h"
#include "handlers/Object_Phrases.h"
#include "handlers/Verb_Handlers.h"
#include "parser/Word_Tools.h"
#include "screen/Console.h"
#include "world/Room_Ids.h"
#include "world/World.h"

namespace glent {

namespace {

// Wearing and turning take the first of two answering artefacts and ask only from three on.
constexpr std::size_t ask_from_three = 3;

} // namespace

// wear THING: only the gloves, which let the player hold the Hornbeaker.
int cmd_wear(Character& actor, Word_List& words) {
    Artefact* thing = single_match(carried_matches(actor, join_words(words, 1)),
                                   "You are not carrying it.\n", ask_from_three);
    if (!thing)
        return -1;
    if (thing->get_name() != "gloves") {
        say("You cannot wear that.\n");
        return -1;
    }
    if (thing->worn) {
        out() << "You are already wearing them.";
        return -1;
    }
    say("The fabric of the gloves is soft and your hands slip easily into them.");
    thing->worn = true;
    Game_Clock::instance().advance(1);
    return 0;
}

// turn THING: one of the chapel's sconces, once the safe has been opened, opens the way down to
// the crypt.
int cmd_turn(Character& actor, Word_List& words) {
    Artefact* thing = single_match(matches_here(actor, join_words(words, 1)),
                                   "Can't see it here.\n", ask_from_three);
    if (!thing)
        return -1;
    if (thing->get_name() != "sconces") {
        say("There seems little point, beyond the obviously aesthetic.");
        return -1;
    }
    const Artefact* safe = world_artefacts().find_by_name("safe");
    if (!safe || safe->state == 0) {
        say("None of the sconces seem willing to be manipulated in that manner.");
        return -1;
    }
    if (thing->state != 0) {
        say("The sconce refuses to turn any further.");
        return -1;
    }
    say("With a grinding, creaking noise one of the sconces turns in its socket. As it comes fully "
        "upside-down a catch pulls free somewhere inside the wall, and a section of the chapel "
        "wall swings open.");
    thing->state = 1;
    if (Room* room = World::instance().room(rooms::chapel)) {
        room->exits[way::north_east] = rooms::crypt;
        room->exits[way::down] = rooms::crypt;
    }
    if (Artefact* alcove = world_artefacts().find_by_name("alcove"))
        alcove->location = rooms::chapel;
    Game_Clock::instance().advance(1);
    return 0;
}

} // namespace glent
