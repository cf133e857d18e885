#include "game/Game_Clock.h"
#include "game/Random.h"
#include "handlers/Artefact_Lookup.h"
#include "handlers/Verb_Handlers.h"
#include "parser/Word_Tools.h"
#include "screen/Console.h"
#include "screen/Wrapped_Output.h"
#include "text/Text.h"
#include "world/Room_Ids.h"

namespace glent {

namespace {

bool is_fine_grounds(int room) {
    return room == rooms::parterre || room == rooms::long_avenue || room == rooms::grounds ||
           room == rooms::maze_entrance;
}

bool is_drive(int room) {
    return room == rooms::front_entrance || room == rooms::drive;
}

} // namespace

// The spade finds the gold coins under the statue, and nothing anywhere else.
int cmd_dig(Character& actor, Word_List&) {
    if (!carried(actor, "spade")) {
        out() << "With what, your bare hands?\n";
        return -1;
    }
    Game_Clock& clock = Game_Clock::instance();
    const int room = actor.location;
    if (room == rooms::kitchen_garden) {
        print_wrapped("You dig around for a while but turn up nothing beyond the odd earthworm.");
        clock.advance(2 + random_below(9));
        return -1;
    }
    if (room == rooms::corner_of_path) {
        Artefact* coins = loose("gold coins");
        if (coins && coins->location == out_of_play) {
            coins->location = rooms::corner_of_path;
            print_wrapped("It takes a while, but after some industrious digging around the base "
                          "of the statue you unearth a small hessian sack.");
            clock.advance(8 + random_below(7));
            return 0;
        }
        print_wrapped("You dig around for a while but there doesn't seem to be anything else "
                      "there.");
        clock.advance(2 + random_below(9));
        return -1;
    }
    if (is_fine_grounds(room))
        print_wrapped("After a moment's consideration you decide that the Vardel would prefer you "
                      "didn't dig holes in their beautiful grounds.");
    else if (is_drive(room))
        out() << "The gravel drive doesn't yield to your spade.\n";
    else
        out() << "That doesn't seem feasible.\n";
    return -1;
}

// "turn on torch" and "turn torch on" alike: the torch works only closed, with its battery in.
int cmd_turn_on_off(Character& actor, Word_List& words) {
    if (words.size() < 3) {
        out() << "Sadly, that is a transitive verb and requires an object.\n";
        return -1;
    }
    const int on = index_of_word(words, "on");
    const int off = index_of_word(words, "off");
    // With only one of the two present this is the particle's place. With both it is some
    // other place, perhaps past the last word, and then nothing is removed; either way what is
    // left names nothing.
    const int particle = on + off + 1;
    if (particle >= 0 && particle < static_cast<int>(words.size()))
        words.erase(words.begin() + particle);

    const std::string phrase = join_words(words, 1, 0);
    Artefact* torch = carried(actor, "torch");
    if (phrase != "torch" || !torch) {
        out() << "That can't be done.\n";
        return -1;
    }
    // The battery is in the torch while it is out of play.
    const Artefact* battery = loose("battery");
    if (!battery || battery->location != out_of_play || torch->is_open()) {
        out() << "Nothing happens.\n";
        return -1;
    }
    if (on >= 0) {
        if (torch->state) {
            print_wrapped("The torch is already switched on and is shining brightly.");
            return -1;
        }
        torch->state = 1;
        print_wrapped("The torch comes on and shines with a bright, steady beam.");
        return 0;
    }
    if (!torch->state) {
        out() << "The torch is already switched off.\n";
        return -1;
    }
    torch->state = 0;
    print_wrapped("With a reluctant click of its button, the torch becomes dark once again.");
    return 0;
}

// The knife picks the lock of the bathroom door in the east corridor.
int cmd_pick_with(Character& actor, Word_List& words) {
    const Split_Phrases phrases = split_at_particle(words, "with");
    if (position_of(phrases.before, "lock") == 0) {
        out() << "That's not something that can be picked.\n";
        return -1;
    }
    const std::vector<Artefact*> tools = carried_matches(actor, phrases.after);
    if (tools.size() != 1) {
        out() << "You aren't carrying it.\n";
        return -1;
    }
    if (!is_named(tools.front(), "knife")) {
        out() << "Picking locks requires the right tool for the job.\n";
        return -1;
    }
    Room* corridor = World::instance().room(rooms::east_corridor);
    if (actor.location != rooms::east_corridor || !corridor) {
        out() << "You cannot see anything to pick.\n";
        return -1;
    }
    if (corridor->exits[way::north_west] > 0) {
        out() << "Picking the same lock twice is pointless.\n";
        return -1;
    }
    print_wrapped("You slide the knife delicately into the lock and press your ear to the door. "
                  "After several minutes' careful twiddling and nearly snapping the blade at least "
                  "twice, you finally manage to get the lock open.");
    corridor->exits[way::north_west] = rooms::bathroom;
    Game_Clock::instance().advance(4 + random_below(6));
    return 0;
}

} // namespace glent
