/*
 * Handles the open verb. cmd_open looks first among carried artefacts, where only the torch opens;
 * otherwise it settles on one artefact in the room and, for the four that open in place, sends it
 * by name to a helper that changes the world: exits, where hidden artefacts lie, the torch's
 * weight and the player's load. Each helper returns 0 on success, and only then does cmd_open
 * rewrite the description from closed to open. opens_in_place and open_in_place must name the same
 * four artefacts, since open_in_place sends any name it does not test to open_safe.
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

// Opening the torch lets a fitted battery fall out at the player's feet.
int open_torch(Character& actor, Artefact& torch) {
    if (torch.is_open()) {
        out() << "The torch is already open.\n";
        return -1;
    }
    print_wrapped("The battery compartment resists your attempt to open it, but eventually you "
                  "manage to get it open. ",
                  true);
    torch.set_description("open torch");
    Artefact* battery = loose("battery");
    // A battery that is out of play is the one fitted in the torch; a battery lying anywhere else
    // is left where it is.
    if (battery && battery->location == out_of_play) {
        print_wrapped("With a quiet slithering sound, the battery slides out of the torch and onto "
                      "the ground. ",
                      true);
        if (torch.state)
            print_wrapped("The torch, naturally enough, goes out.", true);
        // The state is the torch's lit flag, and it is cleared whether or not the torch was lit.
        torch.state = 0;
        // The carried torch gets lighter by the battery, and so does the load.
        torch.weight -= battery->weight;
        // The load is taken off the player rather than the actor. The torch is known to be carried
        // here, because cmd_open reaches open_torch only through carried matches.
        Character_Manager::instance().player().load -= battery->weight;
        // It lies at the player's feet, at the end of the loose artefacts as a dropped one does.
        battery->location = actor.location;
        world_artefacts().transfer(*battery, world_artefacts());
    }
    // The empty print ends the line that the prints flagged true left open.
    print_wrapped("");
    Game_Clock::instance().advance(1);
    return 0;
}

int open_sliding_door(Artefact& door) {
    Game_Clock& clock = Game_Clock::instance();
    // A state of 0 leaves the door stuck, and the failed attempt still costs one tick.
    if (!door.state) {
        print_wrapped("Try as you might, you cannot force the door to move along its runners.");
        clock.advance(1);
        return -1;
    }
    // Opening links the parlour north to the balcony, and nothing in this file unlinks it again.
    if (Room* room = World::instance().room(rooms::parlour))
        room->exits[way::north] = rooms::balcony;
    print_wrapped("It takes a considerable amount of effort, but at last the grease begins to work "
                  "and the door slides open, protesting every inch of the way.");
    clock.advance(3 + random_below(4));
    return 0;
}

int open_small_door(Artefact& door) {
    // Time passes before the lock is checked, so a locked door still costs a tick.
    Game_Clock::instance().advance(1);
    if (!door.state) {
        print_wrapped("The solid wooden door is solidly locked, and won't be opened.");
        return -1;
    }
    // Both the south-west and the down exits lead to the cellar steps.
    if (Room* room = World::instance().room(rooms::back_of_hallway)) {
        room->exits[way::south_west] = rooms::cellar_steps;
        room->exits[way::down] = rooms::cellar_steps;
    }
    print_wrapped("With a groan like something out of an old horror film, the door swings slowly "
                  "back on its hinges.");
    return 0;
}

int open_medicine_cabinet(Artefact& cabinet) {
    print_wrapped("As usual with such cabinets, it contains only the various minutiae of daily "
                  "existence. ",
                  true);
    // A set state means the cabinet has already been searched; a repeat opening only ends the line
    // and passes no time.
    if (cabinet.state) {
        print_wrapped("");
        return 0;
    }
    cabinet.state = 1;
    // The jar is moved into the bathroom only on the first search.
    if (Artefact* slickum = loose("slickum"))
        slickum->location = rooms::bathroom;
    print_wrapped("Those, and a small jar of Slickum.");
    Game_Clock::instance().advance(1);
    return 0;
}

int open_safe(Artefact& safe) {
    print_wrapped("The safe door opens slowly, with the patience of old iron. There is just the "
                  "quietest of squeaks from its hinges.");
    // Only the first opening sets off the mechanism and finds the book; the safe never closes,
    // so a second opening happens only in a restored game that had the book out already.
    if (!safe.state) {
        safe.state = 1;
        if (Artefact* encyclopaedia = loose("encyclopaedia"))
            encyclopaedia->location = rooms::chimney_attic;
        out() << "\n";
        print_wrapped("As you open the safe, you can't help but think you can hear a faint "
                      "twanging, pulling noise from below and behind. It stops when the door is "
                      "open, and you could be forgiven for thinking you were hearing things.");
        out() << "\n";
        print_wrapped("Inside the safe is a book.");
    }
    Game_Clock::instance().advance(1);
    return 0;
}

// The four things that open in place: doors, the cabinet and the safe.
int open_in_place(Artefact& artefact) {
    // Names are compared exactly, and any name not tested falls through to the safe, so only
    // artefacts that pass opens_in_place may come here.
    const std::string name = artefact.get_name();
    if (name == "sliding door")
        return open_sliding_door(artefact);
    if (name == "small door")
        return open_small_door(artefact);
    if (name == "medicine cabinet")
        return open_medicine_cabinet(artefact);
    return open_safe(artefact);
}

bool opens_in_place(const Artefact& artefact) {
    const std::string name = artefact.get_name();
    return name == "sliding door" || name == "small door" || name == "medicine cabinet" ||
           name == "safe";
}

} // namespace

int cmd_open(Character& actor, Word_List& words) {
    const std::string phrase = join_words(words, 1, 0);
    const std::vector<Artefact*> held = carried_matches(actor, phrase);
    // Three or more carried matches ask which one; exactly two fall through, and the first of them
    // is used if it is the torch.
    if (held.size() > 2) {
        ask_which_one(held);
        return -1;
    }
    if (!held.empty() && is_named(held.front(), "torch"))
        return open_torch(actor, *held.front());
    // A single carried match that is not the torch is refused, while two non-torch matches go on
    // to the room search.
    if (held.size() == 1) {
        out() << "That's not something you can open.\n";
        return -1;
    }

    const std::vector<Artefact*> found = matches_here(actor, phrase);
    // The default ask_from of 2 asks whenever two artefacts in the room match.
    Artefact* const target = single_match(found, "Can't see it here.\n");
    if (!target)
        return -1;
    Artefact& artefact = *target;
    // A torch lying in the room has to be picked up before it can be opened.
    if (is_named(&artefact, "torch")) {
        out() << "It would help if you were holding it first.\n";
        return -1;
    }
    if (is_named(&artefact, "sarcophagus")) {
        print_wrapped("There is no possible way that you are going to open that bare-handed.");
        return -1;
    }
    if (!opens_in_place(artefact)) {
        out() << "That's not something you can open.\n";
        return -1;
    }
    // is_open is checked before dispatch, so the helpers are never handed an artefact that is
    // already open.
    if (artefact.is_open()) {
        out() << "It's already open.\n";
        return -1;
    }
    const int result = open_in_place(artefact);
    // "closed small door" becomes "open small door".
    const std::string description = artefact.get_description();
    // A description of six characters or fewer becomes just "open".
    if (result == 0)
        artefact.set_description("open" + (description.size() > 6 ? description.substr(6) : ""));
    return result;
}

} // namespace glent
