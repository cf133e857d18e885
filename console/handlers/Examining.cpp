/*
 * Carries out the examine command. A character name is tried first, then loose artefacts in the
 * room, and carried ones only when the room has none. The examine text is followed by any
 * condition line from state_line and by Pierre's extra lines. Two one-time changes hang on
 * examining: the spade gets its true name, and a fallen canvas opens exits to the first attic and
 * brings the doorway into the room. Only an artefact with examine text costs time; a character or
 * an empty text costs none.
 */
#include "characters/Character_Manager.h"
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

// Examining the spade by another name shows it for what it is; from then on it is a spade.
void recognise_spade(Artefact& spade) {
    print_wrapped("Actually, on second thoughts let's just call a spade a spade.");
    out() << "\n";
    // The synonym lets "spade" name it from now on, and setting state to 1 stops cmd_examine from
    // running the recognition again.
    spade.add_synonym("spade");
    spade.set_description("spade");
    spade.state = 1;
}

// The line an artefact's condition adds to its examine text, if any.
const char* state_line(const Artefact& artefact) {
    const std::string name = artefact.get_name();
    // Most lines follow state, but the gloves use the worn flag instead.
    const bool set = artefact.state != 0;
    if (name == "candle")
        return set ? "It is burning steadily and giving a warm yellow light."
                   : "It is currently extinguished.";
    if (name == "candlestick")
        return set ? "There is a candle in it." : "It is currently empty.";
    if (name == "torch")
        return set ? "It is currently lit, shining brightly and strongly."
                   : "It is not currently lit.";
    if (name == "hornbeaker" && set)
        return "It is presently filled to the brim, a frothy head coating the liquid beneath.";
    if (name == "gloves" && artefact.worn)
        return "(You are currently wearing them.) ";
    if (name == "bricked-up wall" && set)
        return "Some random vandal appears to have smashed a hole in it. ";
    // The sconces add a line only once the safe's state is nonzero, and their own state then picks
    // which line.
    if (name == "sconces") {
        const Artefact* safe = loose("safe");
        if (!safe || !safe->state)
            return nullptr;
        return set ? "One of the sconces has been turned completely upside-down."
                   : "Strange... one of the sconces seems to be ever so slightly at an angle "
                     "compared to the others. ";
    }
    return nullptr;
}

// Pierre's lines: the clover in his buttonhole, and the drenching that cured him.
void print_pierre_lines(const Artefact& pierre) {
    const Artefact* clover = loose("clover");
    // A loose clover out of play is shown as the one in his buttonhole.
    if (clover && clover->location == out_of_play)
        print_wrapped("Someone has tucked a four-leaf clover into his buttonhole. ", true);
    // Pierre's state is set to 1 by a successful cmd_empty_over.
    if (pierre.state)
        print_wrapped("He seems to have been drenched in what smells like lager. How odd. ", true);
}

// Looking through the canvasses the first time brings one down and shows the door behind it.
void search_pictures(const Character& actor, Artefact& pictures) {
    // Setting state first means the check in cmd_examine skips a second search.
    pictures.state = 1;
    out() << "\n";
    print_wrapped("As you look through the canvasses, you are unable to prevent one of the larger "
                  "ones falling to the floor. As it falls, it reveals a narrow door to the "
                  "south-east.");
    if (Room* room = World::instance().room(actor.location)) {
        room->exits[way::south_east] = rooms::first_attic;
        // Both the south-east and up exits lead to the first attic.
        room->exits[way::up] = rooms::first_attic;
    }
    if (Artefact* doorway = loose("doorway"))
        doorway->location = actor.location;
    // The fall costs 2 to 4 minutes, on top of the 1 to 3 that every examine adds, so the first
    // search costs 3 to 7.
    Game_Clock::instance().advance(2 + random_below(3));
}

int examine_character(const Character& actor, const Character& character) {
    // A character anywhere else is reported as unseen, and both cases return -1 without time
    // passing.
    if (character.location == actor.location)
        print_wrapped(character.get_examine_text());
    else
        out() << "Can't see it here.\n";
    return -1;
}

} // namespace

int cmd_examine(Character& actor, Word_List& words) {
    const std::string phrase = join_words(words, 1, 0);
    if (const Character* character = Character_Manager::instance().find_by_name(phrase))
        return examine_character(actor, *character);

    std::vector<Artefact*> found = matches_here(actor, phrase);
    // A match in the room hides any carried artefact with the same name.
    if (found.empty())
        found = carried_matches(actor, phrase);
    Artefact* const target = single_match(found, "Can't see it here.\n");
    if (!target)
        return -1;
    Artefact& artefact = *target;
    // An empty text returns early, so neither the spade nor the pictures change and no time
    // passes.
    if (artefact.get_examine_text().empty()) {
        out() << "You see nothing special.\n";
        return 0;
    }
    if (is_named(&artefact, "spade") && !artefact.state)
        recognise_spade(artefact);

    print_wrapped(artefact.get_examine_text() + " ", true);
    if (const char* line = state_line(artefact))
        print_wrapped(line, true);
    if (is_named(&artefact, "pierre"))
        print_pierre_lines(artefact);
    // The empty print ends the run of text the earlier calls continued.
    print_wrapped("");

    if (is_named(&artefact, "pictures") && !artefact.state)
        search_pictures(actor, artefact);
    // The piano's state stays 1 while the cellar key is caught in its strings.
    if (is_named(&artefact, "piano") && artefact.state) {
        out() << "\n";
        print_wrapped("Tucked neatly under the strings in the middle of the harp is a small key.");
    }
    Game_Clock::instance().advance(1 + random_below(3));
    return 0;
}

} // namespace glent
