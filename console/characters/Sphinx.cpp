/*
 * Plays the sphinx in the narthex through its state: 0 until the riddle is put, 1 after. act asks
 * the riddle on the first turn the player stands there with the hornbeaker, then repeats the
 * question on a fifth of later turns. A tell aimed at the sphinx reaches check_answer.
 */
#include "characters/Sphinx.h"

#include "characters/Character_Manager.h"
#include "characters/Speech.h"
#include "game/Game_Clock.h"
#include "game/Random.h"
#include "parser/Word_Tools.h"
#include "screen/Colours.h"
#include "screen/Console.h"
#include "screen/Wrapped_Output.h"
#include "world/Room_Ids.h"
#include "world/World.h"
#include "world/World_Texts.h"

namespace glent {

namespace {

bool player_carries_hornbeaker() {
    return Character_Manager::instance().player().inventory.find_by_name("hornbeaker") != nullptr;
}

} // namespace

Sphinx::Sphinx() : Character("sphinx") {
    add_synonym("sphinx");
    add_synonym("statue");
    add_synonym("sphinx statue");
    set_description("statue of a sphinx");
    set_examine_text(sphinx_examine_text);
    location = rooms::narthex;
}

Sphinx::~Sphinx() = default;

int Sphinx::act() {
    // The sphinx speaks only to a player in the narthex carrying the hornbeaker, and only while it
    // is still there itself.
    if (Character_Manager::instance().player().location != rooms::narthex ||
        !player_carries_hornbeaker() || location != rooms::narthex)
        return 0;
    out() << "\n" << fg_dark_yellow;
    if (state == 0) {
        print_wrapped("The statue of the sphinx turns its head to look at you. 'Mortal,' it says, "
                      "'if you wish to enter, you must first answer my question: what walks on "
                      "four legs in the morning, upon two at noon and three at eventide? Answer "
                      "it, and you may pass.'");
        state = 1;
    } else if (random_below(100) < 20) {
        print_wrapped("The statue of the sphinx looks up at you. 'Well, mortal,' it speaks, 'do "
                      "you yet have an answer for me?'");
    }
    return 0;
}

int Sphinx::respond(Character& actor, const Word_List& words) {
    if (!within_reach(*this, actor))
        return 0;
    if (!words.empty() && words[0] == "tell")
        return check_answer(words);
    say_paragraph("The sphinx sits, immobile as a statue.");
    Game_Clock::instance().advance(1);
    return 0;
}

int Sphinx::check_answer(const Word_List& words) {
    // Without the hornbeaker, or before the riddle is put, every answer is ignored and no time
    // passes.
    if (!player_carries_hornbeaker() || state == 0) {
        say_paragraph("The sphinx makes neither movement nor reply. It could just as well have "
                      "been carved from stone.");
        return 0;
    }
    std::string_view text;
    // Index 1 or more means 'man' anywhere after the verb, so 'tell sphinx man' and any longer
    // phrase containing the word both count.
    if (index_of_word(words, "man") >= 1) {
        text = "As you give the sphinx its answer it begins to laugh, and it is still laughing "
               "when a shimmer passes over its body. Life seems to drain away and it is what it "
               "always was: a statue, nothing more.";
        // The character leaves play, and the sphinx artefact, if there is one, is placed in the
        // narthex as the statue.
        location = out_of_play;
        if (Artefact* statue = world_artefacts().find_by_name("sphinx"))
            statue->location = rooms::narthex;
    } else {
        text = "The sphinx looks at you angrily. 'That is not the answer I seek, mortal! Go, "
               "begone, and find the truth!'";
    }
    say_paragraph(text);
    Game_Clock::instance().advance(2);
    return 0;
}

} // namespace glent
