#include "characters/Character_Manager.h"
#include "game/Game_Clock.h"
#include "handlers/Object_Phrases.h"
#include "handlers/Verb_Handlers.h"
#include "parser/Word_Tools.h"
#include "screen/Wrapped_Output.h"
#include "world/Room_Ids.h"
#include "world/World.h"

namespace glent {

namespace {

// The battery slots into the open torch and is out of play until the torch is opened again.
// The torch takes on the battery's weight, so the load stays the sum of what is carried: it is
// unchanged with the torch in hand and falls by the battery's weight with the torch on the floor.
void fit_battery(Character& actor, Artefact& battery, Artefact& torch) {
    print_wrapped("The battery takes a bit of wiggling about to fit it into place, but eventually "
                  "there's a satisfying snap as it slots into the torch.");
    torch.weight += battery.weight;
    actor.inventory.transfer(battery, world_artefacts());
    battery.location = out_of_play;
    if (!actor.inventory.contains(torch))
        Character_Manager::instance().player().load -= battery.weight;
}

// The candle stands in the candlestick; put into one that lies in the room, it lies there too.
void stand_candle(Character& actor, Artefact& candle, Artefact& candlestick) {
    print_wrapped("You ease the candle carefully into the socket in the candlestick, where it "
                  "stands, resplendent.");
    candlestick.state = 1;
    if (!actor.inventory.contains(candlestick))
        actor.drop(candle);
    Game_Clock::instance().advance(1);
}

} // namespace

// put OBJECT in CONTAINER: the battery into the torch, the candle into the candlestick.
int cmd_put_in(Character& actor, Word_List& words) {
    const Split_Phrases phrases = split_at_particle(words, "in");
    Artefact* object = single_match(carried_matches(actor, phrases.before),
                                    "It would help if you were carrying it first.\n");
    if (!object)
        return -1;
    Artefact* container =
        single_match(carried_matches_else_here(actor, phrases.after), "Can't see it here.\n");
    if (!container)
        return -1;

    const std::string container_name = container->get_name();
    const std::string object_name = object->get_name();
    if (container_name != "candlestick" && container_name != "torch") {
        say("Try as you might, you can't get it to fit.");
        return -1;
    }
    if (object_name != "candle" && object_name != "battery") {
        say("That's never going to work.\n");
        return -1;
    }
    const bool battery = object_name == "battery";
    const bool into_torch = container_name == "torch";
    if (battery && into_torch && !container->is_open()) {
        say("It might help to open the torch first.\n");
        return -1;
    }
    if (battery && into_torch) {
        fit_battery(actor, *object, *container);
        return 0;
    }
    if (battery) {
        say("There is a reason it is called a candlestick.");
        return -1;
    }
    if (into_torch) {
        say("However you turn it, the candle is far too fat to go into the torch.");
        return -1;
    }
    stand_candle(actor, *object, *container);
    return 0;
}

// put OBJECT down, put down OBJECT: the drop handler's work, except that the candle falls over
// and goes out, and the candlestick takes the candle in it down with it.
int cmd_put_down(Character& actor, Word_List& words) {
    if (const int down = index_of_word(words, "down"); down >= 0)
        words.erase(words.begin() + down);
    Artefact* object =
        single_match(carried_matches(actor, join_words(words, 1)), "You are not carrying that.\n");
    if (!object)
        return -1;

    const std::string name = object->get_name();
    if (name == "candle") {
        const bool lit = object->state != 0;
        print_wrapped(
            std::string("Gingerly and carefully as you place the candle down, and as flat "
                        "as the surface is upon which you place it, its base is too "
                        "rounded for it to stay upright. It falls over with an "
                        "apologetic thud ") +
            (lit ? "and goes out " : "") + "before rolling a few inches and stopping.");
        if (lit) {
            object->state = 0;
            object->set_description("candle");
        }
        cmd_drop(actor, words);
        return 0;
    }
    if (name != "candlestick" || object->state == 0) {
        cmd_drop(actor, words);
        return 0;
    }

    // The candlestick goes down with the candle standing in it, still lit if it was.
    print_wrapped("You place the candlestick down upon a convenient horizontal surface. The "
                  "candle ",
                  true);
    Artefact* candle = actor.inventory.find_by_name("candle");
    const bool lit = candle && candle->state != 0;
    print_wrapped(lit ? "shakes a bit, and the flame almost gutters, but it remains lit."
                      : "shakes a little but doesn't fall out.");
    if (candle)
        actor.drop(*candle);
    actor.drop(*object);
    return 0;
}

// put OBJECT on TARGET: only the clover, into Pierre's buttonhole.
int cmd_put_on(Character& actor, Word_List& words) {
    const Split_Phrases phrases = split_at_particle(words, "on");
    Artefact* object = single_match(carried_matches(actor, phrases.before),
                                    "It would help if you were carrying it.\n");
    if (!object)
        return -1;
    Artefact* target = single_match(matches_here(actor, phrases.after), "Can't see it here.");
    if (!target)
        return -1;
    if (target->get_name() != "pierre" || object->get_name() != "clover") {
        say("While possible, it occurs to you after all that it would be pretty pointless.");
        return -1;
    }
    say("You slip the stem of the clover into the buttonhole of Pierre's jacket. Somehow, things "
        "seem a little better already.");
    actor.drop(*object);
    object->location = out_of_play;
    Game_Clock::instance().advance(1);
    return 0;
}

} // namespace glent
