/*
 * Three commands that take two objects, each split at its particle word: smear on, take with and
 * light with. Each resolves one artefact per phrase and checks that it is the one artefact the
 * puzzle needs. It then changes a state or a location and advances the clock. Between them they
 * grease the sliding door, free the cellar key from the piano, and light the candle.
 */
#include "game/Game_Clock.h"
#include "game/Random.h"
#include "handlers/Artefact_Lookup.h"
#include "handlers/Object_Phrases.h"
#include "handlers/Verb_Handlers.h"
#include "parser/Word_Tools.h"
#include "screen/Console.h"
#include "screen/Wrapped_Output.h"
#include "world/Room_Ids.h"

namespace glent {

namespace {

// This shared failure text ends in a newline, unlike the print_wrapped messages.
const char* const carry_it_first = "It would help if you were carrying it first.\n";

} // namespace

// The jar of Slickum greases the runners of the sliding door in the parlour.
int cmd_smear_on(Character& actor, Word_List& words) {
    const Split_Phrases phrases = split_at_particle(words, "on");
    // The smeared item is looked for only among carried artefacts.
    const std::vector<Artefact*> held = carried_matches(actor, phrases.before);
    Artefact* const held_one = single_match(held, carry_it_first);
    if (!held_one)
        return -1;
    // The item is checked before the target is looked up, so anything but the slickum is refused
    // whatever the target is.
    if (!is_named(held_one, "slickum")) {
        print_wrapped("Rubbing that on anything probably isn't a good idea.");
        return -1;
    }
    // The target is looked for wherever it lies, and must be the sliding door alone: "door"
    // names too many to mean it.
    const std::vector<Artefact*> targets = matches_anywhere(phrases.after);
    if (targets.size() != 1 || !is_named(targets.front(), "sliding door")) {
        print_wrapped("On second thoughts, that's probably not such a good idea after all.");
        return -1;
    }
    // The room is checked last, so only the right jar on the right door earns this reply
    // elsewhere.
    if (actor.location != rooms::parlour) {
        out() << "At the moment that's physically impossible.\n";
        return -1;
    }
    print_wrapped("You smear a liberal amount of the slippery, sticky stuff all over the runners "
                  "of the door.");
    // State 1 records that the runners are greased.
    targets.front()->state = 1;
    // random_below(4) gives 0 to 3, so this takes 2 to 5 minutes.
    Game_Clock::instance().advance(random_below(4) + 2);
    return 0;
}

// The coathanger fishes the cellar key out of the piano's strings.
int cmd_take_with(Character& actor, Word_List& words) {
    const Split_Phrases phrases = split_at_particle(words, "with");
    // The key must be loose in the actor's room; the box-room drop already placed it in the
    // drawing room.
    const std::vector<Artefact*> found = matches_here(actor, phrases.before);
    Artefact* const target = single_match(found, "Can't see it here.\n");
    if (!target)
        return -1;
    if (!is_named(target, "cellar key")) {
        print_wrapped("That seems a dubious activity at best.");
        return -1;
    }
    const std::vector<Artefact*> tools = carried_matches(actor, phrases.after);
    Artefact* const tool = single_match(tools, carry_it_first);
    if (!tool)
        return -1;
    if (!is_named(tool, "coathanger")) {
        print_wrapped("Despite your best efforts, it proves unequal to the task.");
        return -1;
    }
    Artefact* piano = loose("piano");
    // Since the key already lies in the drawing room, the piano's state is what marks it as
    // caught. State 0 means it is either still on the box-room table or already retrieved.
    if (!piano || !piano->state) {
        out() << "It isn't there to be retrieved.\n";
        return -1;
    }
    print_wrapped("With skill, patience and a muttered curse, you work the hook of the coathanger "
                  "down between the strings until it snares the key and you can draw it out. It "
                  "drops from the hook and falls to the floor with a soft thump.");
    // Clearing the piano's state is what frees the key, and the location is set again to the
    // drawing room.
    piano->state = 0;
    target->location = rooms::drawing_room;
    // This takes 3 to 6 minutes.
    Game_Clock::instance().advance(random_below(4) + 3);
    return 0;
}

// The matches light the candle, carried or lying in the room.
int cmd_light_with(Character& actor, Word_List& words) {
    const Split_Phrases phrases = split_at_particle(words, "with");
    // The target is searched for among carried artefacts first, which is the opposite order to
    // examine.
    std::vector<Artefact*> found = carried_matches(actor, phrases.before);
    if (found.empty())
        found = matches_here(actor, phrases.before);
    Artefact* const target = single_match(found, "Can't see it here.\n");
    if (!target)
        return -1;
    // The tool must be carried; a box of matches lying in the room does not count.
    const std::vector<Artefact*> tools = carried_matches(actor, phrases.after);
    Artefact* const tool = single_match(tools, carry_it_first);
    if (!tool)
        return -1;
    if (!is_named(tool, "box of matches")) {
        print_wrapped("You are unlikely to light anything with that.");
        return -1;
    }
    Artefact& candle = *target;
    // The tool is checked before the target, so a wrong tool gets its reply even when the target
    // is not a candle.
    if (!is_named(&candle, "candle")) {
        print_wrapped("Given that the nice people have paid you and that you are a guest in their "
                      "house, isn't wanton arson a little like ingratitude?");
        return -1;
    }
    if (candle.state) {
        print_wrapped("Since the candle is already burning brightly, that would be a waste of a "
                      "good match.");
        return -1;
    }
    print_wrapped("The first match strikes and a moment later the candle is lit. It burns with a "
                  "steady, if small, unwavering flame.");
    // State 1 lets is_light_here count the candle, whether carried or lying in the player's room.
    candle.state = 1;
    candle.set_description("lit candle");
    Game_Clock::instance().advance(1);
    return 0;
}

} // namespace glent
