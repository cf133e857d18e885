/*
 * Carries out fill and empty for the Hornbeaker. cmd_fill_from needs one carried vessel and one
 * source in the room, and only the hornbeaker filled from the glent of vardel succeeds; this sets
 * the vessel's state to 1. cmd_empty_over needs that filled hornbeaker and Pierre in the room. It
 * succeeds only when no loose clover is in play, and then sets Pierre's state to 1, which
 * examining reports as the drenching.
 */
#include "characters/Character.h"
#include "game/Game_Clock.h"
#include "handlers/Object_Phrases.h"
#include "handlers/Verb_Handlers.h"
#include "parser/Word_Tools.h"
#include "screen/Wrapped_Output.h"
#include "world/Room_Ids.h"
#include "world/World.h"

namespace glent {

// fill VESSEL from SOURCE: only the Hornbeaker holds the liquid of the glent.
int cmd_fill_from(Character& actor, Word_List& words) {
    const Split_Phrases phrases = split_at_particle(words, "from");
    // The vessel is resolved before the source, so a missing vessel is reported first.
    Artefact* vessel = single_match(carried_matches(actor, phrases.before),
                                    "It would help if you were carrying it.\n");
    if (!vessel)
        return -1;
    // The same text serves as the lookup failure and as the reply to a wrong source.
    constexpr std::string_view no_source = "That's not something from which you can fill anything.";
    Artefact* source = single_match(matches_here(actor, phrases.after), no_source);
    if (!source)
        return -1;
    // A wrong source is refused before a wrong vessel, so a knife dipped in a sink gets the source
    // message.
    if (source->get_name() != "glent of vardel") {
        say(no_source);
        return -1;
    }
    if (vessel->get_name() != "hornbeaker") {
        say("Try as you may to capture the richly foaming liquid, it escapes back to its source in "
            "a smooth splatter.");
        return -1;
    }
    say("In reverent awe you dip the Hornbeaker into the pool. Its glow shines through the "
        "honeyed, viscous liquid, which seems almost unwilling to be borne away from its source, "
        "but when you lift the horn out it is full to the brim.");
    // State 1 marks the horn as full; filling it again while full just repeats this. Filling takes
    // 2 minutes.
    vessel->state = 1;
    Game_Clock::instance().advance(2);
    return 0;
}

// empty VESSEL over TARGET: the filled Hornbeaker emptied over Pierre cures him, which wins the
// game, once the clover no longer lies about the house (it is in his buttonhole or in hand).
int cmd_empty_over(Character& actor, Word_List& words) {
    const Split_Phrases phrases = split_at_particle(words, "over");
    Artefact* vessel = single_match(carried_matches(actor, phrases.before),
                                    "It would help if you were carrying it.\n");
    if (!vessel)
        return -1;
    Artefact* target = single_match(matches_here(actor, phrases.after),
                                    "That's not something from which you can fill anything.");
    if (!target)
        return -1;
    // The checks run target, then vessel, then fullness, and each one decides which refusal is
    // printed.
    if (target->get_name() != "pierre") {
        say("That's not going to do anything to help in the long run.");
        return -1;
    }
    if (vessel->get_name() != "hornbeaker") {
        say("Emptying something that cannot be filled is an interesting philosophical idea. "
            "However, now is hardly the time to ponder it.");
        return -1;
    }
    if (vessel->state == 0) {
        say("The Hornbeaker is devoid of a single drop of liquid, so emptying it over anything "
            "would prove difficult.");
        return -1;
    }

    // The horn stays full either way, so a failed cure can be tried again.
    print_wrapped("Carefully at first and then with increasing confidence, you pour the amber "
                  "liquid in the Hornbeaker over Pierre's supine body. ",
                  true);
    // The clover is looked up among loose artefacts only, so a carried clover comes back null and
    // passes. A clover at any loose location other than out of play, whatever the room, makes the
    // cure fail.
    const Artefact* clover = world_artefacts().find_by_name("clover");
    if (clover && clover->location != out_of_play) {
        print_wrapped("As it touches him it begins to spark and flash into steam, evaporating on "
                      "his clothes! From somewhere far away comes a mocking laugh.",
                      true);
        print_wrapped("");
        return -1;
    }
    print_wrapped("As the liquid touches him a strange, ethereal glow surrounds his body: colour "
                  "returns to his skin and the glazed look leaves his eyes. Pierre Vardel slowly "
                  "sits up and smiles. 'Thank you,' he says. 'Thank you for saving my life.'",
                  true);
    print_wrapped("");
    // Only Pierre's state changes. The horn keeps its state, and neither outcome advances the
    // clock.
    target->state = 1;
    return 0;
}

} // namespace glent
