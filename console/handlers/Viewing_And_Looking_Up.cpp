#include "characters/Character.h"
#include "game/Game_Clock.h"
#include "game/Random.h"
#include "handlers/Object_Phrases.h"
#include "handlers/Verb_Handlers.h"
#include "parser/Word_Tools.h"
#include "world/Room_Ids.h"
#include "world/World.h"

#include <algorithm>

namespace glent {

namespace {

void replace_first(Word_List& words, std::string_view word, std::string_view by) {
    const auto found = std::find(words.begin(), words.end(), word);
    if (found != words.end())
        *found = by;
}

// A new command of the verb followed by the third and later words of the given one.
Word_List command_from_third_word(std::string_view verb, const Word_List& words) {
    Word_List command{std::string(verb)};
    if (words.size() > 2)
        command.insert(command.end(), words.begin() + 2, words.end());
    return command;
}

// What the binoculars show of the house at night: only a lit candle at an attic window.
int view_house(const Character& actor) {
    Game_Clock& clock = Game_Clock::instance();
    if (actor.location != rooms::drive && actor.location != rooms::grounds) {
        say("You see nothing of interest, but you can see it very clearly.");
        clock.advance(1);
        return -1;
    }
    const Artefact* candle = world_artefacts().find_by_name("candle");
    if (!candle) {
        say("As closely as you peer at the house, you see nothing: it's just too dark to make "
            "anything out.");
        clock.advance(random_below(3) + 1);
        return -1;
    }
    // The attic whose window can be seen from each of the two places.
    const int lit_attic =
        actor.location == rooms::drive ? rooms::first_attic : rooms::chimney_attic;
    if (candle->state == 0 || candle->location != lit_attic) {
        say("You peer at the house through the binoculars, but it's too dark to see anything "
            "much.");
        clock.advance(random_below(3) + 1);
        return -1;
    }
    if (actor.location == rooms::drive)
        say("The house is dark but for one window near the roof, where the light of a candle "
            "shows the crest of the Vardel family. Beneath the crest is what looks like a "
            "sheep's horn, with clouds around the top of the horn and liquid falling from it, and "
            "a sunburst shining all around.");
    else
        say("Beneath the eaves, backlit by candle light, a triangle of stained glass glows in the "
            "night. It shows a lion with wings and a woman's head; on her left a baby crawls, "
            "above her stands a man, and on her right is an elderly person leaning on a stick.");
    clock.advance(random_below(4) + 2);
    return 0;
}

} // namespace

// view TARGET with INSTRUMENT: the binoculars, pointed at the house from the drive or the
// grounds.
int cmd_view_with(Character& actor, Word_List& words) {
    const Split_Phrases phrases = split_at_particle(words, "with");
    Artefact* instrument = single_match(carried_matches(actor, phrases.after),
                                        "It would help if you were carrying it first.\n");
    if (!instrument)
        return -1;
    if (instrument->get_name() != "binoculars") {
        say("No matter how much you try or where you stand, you are not going to get much of a "
            "view of anything with that.");
        return -1;
    }
    if (phrases.before != "house" && phrases.before != "window") {
        say("You see... a tiny portion of what you would see without the binoculars, but it "
            "appears much, much larger.");
        Game_Clock::instance().advance(1);
        return -1;
    }
    return view_house(actor);
}

// view TARGET through INSTRUMENT is view TARGET with INSTRUMENT.
int cmd_view_through(Character& actor, Word_List& words) {
    replace_first(words, "through", "with");
    return cmd_view_with(actor, words);
}

// look at THING is examine THING; look at TARGET through (or with) INSTRUMENT is a view.
int cmd_look_at(Character& actor, Word_List& words) {
    const bool through = index_of_word(words, "through") >= 0;
    if (!through && index_of_word(words, "with") < 0) {
        Word_List examine = command_from_third_word("examine", words);
        return cmd_examine(actor, examine);
    }
    if (through)
        replace_first(words, "through", "with");
    Word_List view = command_from_third_word("view", words);
    return cmd_view_with(actor, view);
}

// look up SUBJECT in BOOK: the encyclopaedia of fish knows the fish in the tank. Without "in"
// the subject runs to the end of the command and no book is named.
int cmd_look_up(Character& actor, Word_List& words) {
    const int in = index_of_word(words, "in");
    std::string subject_phrase;
    std::string book_phrase;
    if (in < 0) {
        subject_phrase = join_words(words, 2);
    } else {
        if (in > 2)
            subject_phrase = join_words(words, 2, in - 1);
        if (in + 1 < static_cast<int>(words.size()))
            book_phrase = join_words(words, in + 1);
    }

    Artefact* subject =
        single_match(carried_matches_else_here(actor, subject_phrase), "Can't see it here.\n");
    if (!subject)
        return -1;
    Artefact* book = single_match(carried_matches(actor, book_phrase),
                                  "It would help if you were carrying it first.\n");
    if (!book)
        return -1;
    if (book->get_name() != "encyclopaedia") {
        say("It is doubtful whether you will get a deal of useful information doing that.");
        return -1;
    }
    if (subject->get_name() != "fish tank") {
        say("Since it is a work of reference on fish, that's not going to be a fruitful "
            "endeavour.");
        return -1;
    }
    say("You stand entranced before the tank, watching the fish with their cochineal scales drift "
        "to and fro. Then you open the book and turn page after page until at last you find their "
        "image, and your finger runs down the classification: class Actinopterygii, order "
        "Clupeiformes... 'Clupea erubescens'... commonly known as 'red herrings'.");
    Game_Clock::instance().advance(random_below(8) + 6);
    return 0;
}

} // namespace glent
