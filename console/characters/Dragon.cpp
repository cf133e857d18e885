/*
 * Plays the dragon of the vast cavern. Each turn, act shows it to a player standing there, or lets
 * its snoring be heard once it has gone out of play. A give aimed at it goes to accept_gift, which
 * refuses every gift but the gold coins; anything else makes it yawn for a minute.
 */
#include "characters/Dragon.h"

#include "characters/Character_Manager.h"
#include "characters/Speech.h"
#include "game/Game_Clock.h"
#include "game/Random.h"
#include "parser/Word_Tools.h"
#include "screen/Colours.h"
#include "screen/Console.h"
#include "screen/Wrapped_Output.h"
#include "world/Room_Ids.h"

#include <array>

namespace glent {

namespace {

// Idle scenes, each as likely as the others when act picks one.
constexpr std::array<std::string_view, 4> idle_lines{
    "The dragon's eyes slowly close and its head nods down towards its chest. For a few moments "
    "it snores gently, and then it starts awake, blinking.",
    "The dragon is out of sight for a moment. When it comes back it is walking on three claws, "
    "holding in the fourth a large bowl that smells of strong coffee.",
    "With a quiet, growling sigh the dragon rises, stretches and arches its back, spreading its "
    "wings wide. Then it furls them again and settles back down.",
    "The dragon tilts its head and leans down to peer at you thoughtfully, breathing audibly. "
    "Then it sighs, shakes its head and settles back.",
};

} // namespace

Dragon::Dragon() : Character("dragon") {
    add_synonym("dragon");
    add_synonym("tired dragon");
    add_synonym("tired-looking dragon");
    set_description("tired-looking dragon");
    set_examine_text("The dragon is silvery and broad of wing, with green, slitted eyes. It holds "
                     "itself with a pride and haughtiness that no cat could ever match, but "
                     "there are bags under its eyes the size of small plates.");
    location = rooms::vast_cavern;
}

Dragon::~Dragon() = default;

int Dragon::act() {
    // Nothing shows unless the player is in the cavern, whether or not the dragon still is.
    if (Character_Manager::instance().player().location != rooms::vast_cavern)
        return 0;
    if (location == out_of_play) {
        // 450 of 1000 draws, so it snores on 45% of such turns once the dragon has gone.
        if (random_below(1000) < 450)
            say_paragraph("From somewhere in the dark depths of the cave quietly comes the most "
                          "contented snoring you have ever heard.");
        return 0;
    }
    std::string_view text = "There is a large silver dragon blocking the path across the cavern.";
    // On 35% of turns an idle scene replaces the plain line.
    if (random_below(1000) < 350)
        text = idle_lines[static_cast<std::size_t>(random_below(4))];
    say_paragraph(text);
    return 0;
}

int Dragon::respond(Character& actor, const Word_List& words) {
    if (!within_reach(*this, actor))
        return 0;
    if (!words.empty() && words[0] == "give")
        return accept_gift(actor, words);
    say_paragraph("The dragon yawns prodigiously, displaying a full set of exceptionally sharp "
                  "fangs.");
    Game_Clock::instance().advance(1);
    return 0;
}

int Dragon::accept_gift(Character& actor, const Word_List& words) {
    // The phrase runs from the word after the verb to the word before 'to'. In 'give gold coins to
    // dragon', 'to' is at index 3, so join_words gets 1 and 2, the words 'gold coins'.
    const std::string offered = join_words(words, 1, index_of_word(words, "to") - 1);
    const std::vector<Artefact*> gifts = actor.inventory.resolve(offered, -1);
    if (gifts.empty()) {
        out() << "\nYou aren't carrying that.\n";
        return -1;
    }
    if (gifts.size() > 1) {
        // Answers -1 without advancing the clock, as when nothing matched.
        ask_which_one(gifts);
        return -1;
    }
    Artefact& gift = *gifts.front();
    out() << fg_dark_yellow;
    print_wrapped("The dragon eyes your offering carefully, taking its time before finally "
                  "rumbling, 'Thank you, but no: my dam told me most strictly not to accept gifts "
                  "from strangers.' ",
                  true);
    // Matched by exact name; the refusal above is printed either way, before the acceptance.
    if (gift.get_name() == "gold coins") {
        print_wrapped("Then it pauses, its eyes resting on the bag. 'In this instance, however, I "
                      "am willing to stretch a point. Thank you: it is just what I needed. A "
                      "pillow!' It takes the bag from you politely and vanishes into the depths "
                      "of the cave. Moments later a quiet sigh is followed by contented snores.",
                      true);
        location = out_of_play;
        // drop uses the actor's location and, for the player, lowers the load; only then is the
        // bag put out of play.
        actor.drop(gift);
        gift.location = out_of_play;
    }
    print_wrapped("");
    Game_Clock::instance().advance(2);
    return 0;
}

} // namespace glent
