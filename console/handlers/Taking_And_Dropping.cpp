/*
 * Handles take, drop and inventory. cmd_take refuses characters, then settles on one artefact in
 * the room and routes the boarding, cellar key, Hornbeaker and candlestick through their own rules
 * before actor.take. cmd_drop settles on a carried artefact, drops it, and then applies
 * after-effects chosen by name and state, such as putting out the candle or spilling the
 * Hornbeaker. The candlestick's state marks a candle standing in it and the candle's state marks
 * it lit; put_out clears the latter and restores the plain description. Dropping the gloves while
 * holding the Hornbeaker calls cmd_drop again to force the Hornbeaker down.
 */
#include "characters/Character_Manager.h"
#include "game/Game_Clock.h"
#include "game/Light.h"
#include "game/Random.h"
#include "handlers/Artefact_Lookup.h"
#include "handlers/Object_Phrases.h"
#include "handlers/Verb_Handlers.h"
#include "parser/Word_Tools.h"
#include "screen/Console.h"
#include "screen/Wrapped_Output.h"
#include "text/Text.h"
#include "world/Room_Ids.h"

namespace glent {

namespace {

// Printed whenever actor.take refuses an artefact.
const char* const too_much = "Got too much. TAKE INVENTORY.\n";

void put_out(Artefact& candle) {
    candle.state = 0;
    candle.set_description("candle");
}

// Characters are named by the name they are registered under, never by a synonym.
int refuse_taking_character(const Character& actor, const Character& character,
                            const std::string& phrase) {
    // A character in another room is reported as unseen, in the same words as a missing artefact.
    if (character.location != actor.location) {
        out() << "Can't see it here.\n";
    } else if (phrase == "austin") {
        print_wrapped("Austin looks up at you, his eyes glittering in a hard, cold stare as he "
                      "dares you even to think about trying.");
    } else {
        print_wrapped("You find it impossible to get the " + phrase + ".");
    }
    return -1;
}

// With the hammer the boarding comes apart instead of being taken, opening the niche.
int take_down_boarding(Artefact& boarding) {
    // The boarding leaves play, its planks and nails appear in the first attic, and the niche exit
    // opens, all in one step.
    boarding.location = out_of_play;
    if (Artefact* planks = loose("planks"))
        planks->location = rooms::first_attic;
    if (Artefact* nails = loose("nails"))
        nails->location = rooms::first_attic;
    if (Room* room = World::instance().room(rooms::first_attic))
        room->exits[way::north_east] = rooms::chimney_attic;
    print_wrapped("The nails come out quite easily, and soon you have reduced a proud barrier to a "
                  "couple of piles of component parts. The panelling was hiding a small niche to "
                  "the northeast through which you could probably just about squeeze.");
    Game_Clock::instance().advance(6 + random_below(8));
    return 0;
}

int take_hornbeaker(Character& actor, Artefact& horn) {
    const Artefact* gloves = carried(actor, "gloves");
    // Only worn gloves protect; gloves that are carried but not worn do not.
    if (!gloves || !gloves->worn) {
        print_wrapped("When you try to take hold of the Hornbeaker, the immense power of the "
                      "object surges through your hand. There is no way you can hold it, let alone "
                      "carry it, without being severely burned.");
        return -1;
    }
    // The gloves are checked first, so a player without worn gloves is burned before any load
    // refusal can appear.
    if (!actor.take(horn)) {
        out() << too_much;
        return -1;
    }
    print_wrapped("As you reach for the Hornbeaker, the tendrils of power flicking around it seem "
                  "to reach for you in return, curling around your hand and wrist. The obejct "
                  "itself is slightly warm and fits almost willingly into your hand as you lift "
                  "it.");
    return 0;
}

// Lifting the candlestick tips out the candle standing in it.
void tip_out_candle(Artefact& candlestick) {
    print_wrapped("As you lift the candlestick, the candle falls to the floor ", true);
    candlestick.state = 0;
    Artefact* candle = loose("candle");
    if (!candle) {
        // The player took the candle out of the candlestick earlier and still holds it.
        print_wrapped("- or it would, had you not taken it out already.");
    } else if (candle->state) {
        put_out(*candle);
        print_wrapped("and goes out.");
    } else {
        print_wrapped("with a soft thud.");
    }
}

// Dropping the candlestick that holds the candle drops the candle too.
void drop_candle_from(Character& actor, Artefact& candlestick) {
    out() << "\n";
    print_wrapped("The candlestick was currently holding the candle, which falls from it ", true);
    // The state is cleared before the candle is handled, so the two no longer count as joined even
    // when no candle is carried.
    candlestick.state = 0;
    Artefact* candle = carried(actor, "candle");
    if (candle && candle->state) {
        put_out(*candle);
        print_wrapped("and goes out.");
    } else {
        print_wrapped("and rolls across the floor.");
    }
    if (candle)
        actor.drop(*candle);
}

} // namespace

int cmd_take(Character& actor, Word_List& words) {
    const std::string phrase = join_words(words, 1, 0);
    // A phrase naming a character is refused before any artefact lookup, even when an artefact
    // answers to the same words.
    if (const Character* character = Character_Manager::instance().find_by_name(phrase))
        return refuse_taking_character(actor, *character, phrase);

    const std::vector<Artefact*> found = matches_here(actor, phrase);
    Artefact* const target = single_match(found, "Can't see it here.\n");
    if (!target)
        return -1;
    Artefact& artefact = *target;
    const Room* room = World::instance().room(actor.location);
    // Darkness is checked after the lookup, so an unknown name in the dark still gets "Can't see
    // it here."
    if (room && room->dark && !is_light_here()) {
        out() << "Can't see where it is in the dark!\n\n";
        return -1;
    }
    const bool is_boarding = is_named(&artefact, "boarding");
    // The boarding escapes the fixed and unlisted refusal because it is taken apart rather than
    // taken.
    if ((artefact.not_listed || artefact.fixed) && !is_boarding) {
        out() << "You can't get that.\n";
        return -1;
    }
    if (is_boarding) {
        if (!carried(actor, "hammer")) {
            out() << "Can't do that... yet.\n";
            return -1;
        }
        return take_down_boarding(artefact);
    }
    if (is_named(&artefact, "cellar key")) {
        const Artefact* piano = loose("piano");
        // While the piano's state is set, the key cannot be reached through the strings.
        if (piano && piano->state) {
            out() << "There's no way to get your hand through the strings.\n";
            return -1;
        }
    }
    if (is_named(&artefact, "hornbeaker"))
        return take_hornbeaker(actor, artefact);
    // The candle tips out before the take, so if actor.take then refuses for load, the candle has
    // already fallen and the candlestick's state stays cleared.
    if (is_named(&artefact, "candlestick") && artefact.state)
        tip_out_candle(artefact);

    // A take refused for load still returns 0.
    out() << (actor.take(artefact) ? "OK.\n" : too_much);
    return 0;
}

int cmd_drop(Character& actor, Word_List& words) {
    const std::vector<Artefact*> found = carried_matches(actor, join_words(words, 1, 0));
    if (found.empty()) {
        out() << "You cannot drop what you are not carrying.\n";
        return -1;
    }
    // Two artefacts answering alike do not ask: the first one carried goes.
    if (found.size() > 2) {
        ask_which_one(found);
        return -1;
    }
    Artefact& dropped = *found.front();
    // If the drop fails, no OK is printed, but the after-effects below still run on the artefact.
    if (actor.drop(dropped))
        out() << "OK.\n";

    if (is_named(&dropped, "candle") && dropped.state) {
        out() << "\n";
        print_wrapped("As you drop the candle to the floor it gutters and goes out.");
        put_out(dropped);
    }
    if (Artefact* candlestick = carried(actor, "candlestick"))
        candlestick->state = 0;
    if (is_named(&dropped, "candlestick") && dropped.state)
        drop_candle_from(actor, dropped);
    // The Hornbeaker's state marks it as holding contents, and dropping it spills them.
    if (is_named(&dropped, "hornbeaker") && dropped.state) {
        out() << "\n";
        print_wrapped("The Hornbeaker falls to the ground and spills its contents across the "
                      "ground.");
        dropped.state = 0;
    }
    if (is_named(&dropped, "gloves")) {
        // Dropped gloves stop being worn, so take_hornbeaker refuses until they are worn again.
        dropped.worn = false;
        if (carried(actor, "hornbeaker")) {
            out() << "\n";
            print_wrapped("A moment later, the power of the Hornbeaker begins to surge into your "
                          "hands. The enormous power of the object soon becomes too much to bear "
                          "and you can no longer hold it.");
            Word_List drop_horn{"drop", "hornbeaker"};
            // The inner drop runs the same after-effects, so a full Hornbeaker spills. It cannot
            // recurse further, because its phrase names the Hornbeaker and not the gloves.
            cmd_drop(actor, drop_horn);
        }
    }
    return 0;
}

int cmd_inventory(Character& actor, Word_List&) {
    print_wrapped("Carrying: ", true);
    const std::vector<Artefact*> items = actor.inventory.items();
    if (items.empty()) {
        print_wrapped("Nothing!");
        return 0;
    }
    // Each item is written as its capitalised description plus ". " on a line that stays open,
    // with worn items marked, and the empty print after the loop ends that line.
    for (const Artefact* item : items)
        print_wrapped(capitalise_first(item->get_description()) +
                          (item->worn ? " (currently worn)" : "") + ". ",
                      true);
    print_wrapped("");
    return 0;
}

} // namespace glent
