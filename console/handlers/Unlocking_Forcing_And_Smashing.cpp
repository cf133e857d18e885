/*
 * Three two-object verb handlers. Each splits the command at "with", finds the first object among
 * artefacts here and the second among carried ones, and then accepts only one exact pair of names.
 * A success changes world state that other handlers read (an artefact's state or description,
 * artefact locations, a room exit), advances the game clock and returns 0. None of the refusal
 * paths here advances the clock. The order of checks fixes which refusal the player sees: unseen
 * object, then uncarried tool, then wrong tool, then wrong target.
 */
#include "characters/Character.h"
#include "game/Game_Clock.h"
#include "game/Random.h"
#include "handlers/Object_Phrases.h"
#include "handlers/Verb_Handlers.h"
#include "parser/Word_Tools.h"
#include "world/Room_Ids.h"
#include "world/World.h"

namespace glent {

namespace {

// Moves the named artefact to the location. A name that find_by_name does not find is skipped, so
// the world is left as it was rather than the command failing.
void place(std::string_view name, int location) {
    if (Artefact* artefact = world_artefacts().find_by_name(name))
        artefact->location = location;
}

} // namespace

// unlock DOOR with KEY: the cellar key unlocks the small door under the stairs.
int cmd_unlock_with(Character& actor, Word_List& words) {
    const Split_Phrases phrases = split_at_particle(words, "with");
    Artefact* door = single_match(matches_here(actor, phrases.before), "Can't see it here.\n");
    if (!door)
        return -1;
    Artefact* key = single_match(carried_matches(actor, phrases.after),
                                 "It would help if you were carrying it first.\n");
    if (!key)
        return -1;
    // The tool is checked before the door, so "unlock chest with stick" gets the key refusal, not
    // the door one.
    if (key->get_name() != "cellar key") {
        say("That's not going to unlock anything.");
        return -1;
    }
    if (door->get_name() != "small door") {
        say("What a surreal idea.");
        return -1;
    }
    say("The key fits into the lock and, surprisingly for this place, turns smoothly on the first "
        "attempt.");
    // State 1 marks the door unlocked. Nothing here checks the old state, so unlocking twice
    // repeats the message and advances the clock by 1 again.
    door->state = 1;
    Game_Clock::instance().advance(1);
    return 0;
}

// open THING with TOOL: the crowbar forces the sarcophagus, in which lies the drinking horn.
int cmd_open_with(Character& actor, Word_List& words) {
    const Split_Phrases phrases = split_at_particle(words, "with");
    Artefact* thing = single_match(matches_here(actor, phrases.before), "Can't see it here.\n");
    if (!thing)
        return -1;
    Artefact* tool = single_match(carried_matches(actor, phrases.after),
                                  "It would help if you were carrying it first.\n");
    if (!tool)
        return -1;
    if (tool->get_name() != "crowbar") {
        say("That's not going to be much use.");
        return -1;
    }
    if (thing->get_name() != "sarcophagus") {
        say("Not a course of action I'd recommend.");
        return -1;
    }
    // This check comes only after both names match, so forcing an open sarcophagus refuses before
    // the horn could be placed a second time.
    if (thing->is_open()) {
        say("It's already open.\n");
        return -1;
    }
    say("You chip the mortar away from one corner of the lid, fit the flat end of the crowbar into "
        "the gap and heave with all your strength until, with an almighty thud, the lid slides "
        "free. Inside, among mouldering bones, lies a strange hornlike object glowing with its "
        "own light.");
    const std::string closed = thing->get_description();
    // Replaces the first six characters of the description with "open", so "closed stone box"
    // becomes "open stone box". A description of six characters or fewer becomes just "open".
    thing->set_description("open" + (closed.size() > 6 ? closed.substr(6) : std::string()));
    place("hornbeaker", rooms::crypt);
    Game_Clock::instance().advance(random_below(16) + 10);
    return 0;
}

// smash TARGET with TOOL, break TARGET with TOOL: the sledgehammer breaks the bricked-up wall of
// the last cellar through to the vast cavern.
int cmd_smash_with(Character& actor, Word_List& words) {
    const Split_Phrases phrases = split_at_particle(words, "with");
    Artefact* target = single_match(matches_here(actor, phrases.before), "Can't see it here.\n");
    if (!target)
        return -1;
    Artefact* tool = single_match(carried_matches(actor, phrases.after),
                                  "It would help if you were carrying it.\n");
    if (!tool)
        return -1;
    if (tool->get_name() != "sledgehammer") {
        say("Try as you might, it seems unlikely you will get very far using that.");
        return -1;
    }
    if (target->get_name() != "bricked-up wall") {
        say("Random senseless violence is rarely a practical solution to anything.");
        return -1;
    }
    say("You grip the sledgehammer firmly and swing it at the wall. Each swing shakes the "
        "brickwork a little more until, with a gasping, sucking roar, part of the wall gives way "
        "and collapses.");
    // The bricks and the gap appear in the last cellar. Nothing stops a second smash, which places
    // the same artefacts and sets the same exit again.
    place("bricks", rooms::last_cellar);
    place("large gap", rooms::last_cellar);
    target->state = 1;
    // If the room lookup finds nothing, the wall is still marked broken but no south-east exit is
    // added.
    if (Room* cellar = World::instance().room(rooms::last_cellar))
        cellar->exits[way::south_east] = rooms::vast_cavern;
    Game_Clock::instance().advance(random_below(10) + 8);
    return 0;
}

} // namespace glent
