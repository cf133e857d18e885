/*
 * Carries out the close command. cmd_close first looks at what the actor carries, where only the
 * torch can close. Otherwise it takes the single loose match in the room, which must be one of the
 * four doors and cupboards named in is_door_or_cupboard and must be open. close_torch and
 * close_open_door print the outcome and advance Game_Clock. Of the four, only the medicine cabinet
 * gets a new description.
 */
#include "game/Game_Clock.h"
#include "game/Random.h"
#include "handlers/Artefact_Lookup.h"
#include "handlers/Object_Phrases.h"
#include "handlers/Verb_Handlers.h"
#include "parser/Word_Tools.h"
#include "screen/Console.h"
#include "screen/Wrapped_Output.h"

namespace glent {

namespace {

bool is_door_or_cupboard(const Artefact& artefact) {
    // Artefacts are recognised by exact name, so a synonym that resolves to one of these still
    // counts.
    const std::string name = artefact.get_name();
    return name == "sliding door" || name == "small door" || name == "medicine cabinet" ||
           name == "safe";
}

// Only the carried torch closes in the hand.
int close_torch(Artefact& torch) {
    if (!torch.is_open()) {
        out() << "The torch is already closed.\n";
        // An already closed torch costs no time.
        return -1;
    }
    print_wrapped("With a bit of wiggling and some pressure, you get the torch closed again.");
    torch.set_description("torch");
    // random_below(3) gives 0 to 2, so closing takes 1 to 3 minutes.
    Game_Clock::instance().advance(random_below(3) + 1);
    return 0;
}

// Of the open doors and cupboards only the medicine cabinet really closes again.
int close_open_door(Artefact& artefact) {
    const std::string name = artefact.get_name();
    // The sliding door, small door and safe only print a message; nothing about them changes, so a
    // later close meets them as before.
    if (name == "sliding door")
        print_wrapped("With a lot of pushing and shoving, you manage to move the door about a "
                      "foot, and there it stops. It looks as though it's open for good.");
    else if (name == "small door")
        print_wrapped("As you attempt to close the door a loud cracking noise suggests that all is "
                      "not well with the hinges. You decide to leave the door open.");
    else if (name == "safe")
        print_wrapped("Despite your best efforts, you cannot persuade the safe's heavy door to "
                      "close and latch, and it stubbornly swings open again.");
    else {
        print_wrapped("The medicine cabinet closes without fuss, and you can admire your beauty "
                      "in its mirrors once more.");
        artefact.set_description("closed medicine cabinet");
    }
    // Every branch costs one minute, including the three refusals.
    Game_Clock::instance().advance(1);
    return 0;
}

} // namespace

int cmd_close(Character& actor, Word_List& words) {
    const std::string phrase = join_words(words, 1, 0);
    // Among carried things only the torch closes; two answering alike do not ask.
    const std::vector<Artefact*> held = carried_matches(actor, phrase);
    // With exactly two matches the first one decides. If it is not the torch, the carried pair is
    // passed over and the room is searched instead.
    if (held.size() >= 3) {
        ask_which_one(held);
        return -1;
    }
    if (!held.empty() && is_named(held.front(), "torch"))
        return close_torch(*held.front());

    const std::vector<Artefact*> found = matches_here(actor, phrase);
    // When the room does not yield a single target, single_match gives null and the handler stops.
    Artefact* const target = single_match(found, "Can't see it here.\n");
    if (!target)
        return -1;
    Artefact& artefact = *target;
    // The sarcophagus is refused before the door check, so it gets its own reply rather than the
    // general one.
    if (is_named(&artefact, "sarcophagus")) {
        print_wrapped("Not a chance.");
        return -1;
    }
    if (!is_door_or_cupboard(artefact)) {
        out() << "That's not something you can close.\n";
        return -1;
    }
    // The check for something that cannot be closed comes before the check for something not open,
    // so a closed cabinet and a chair get different replies.
    if (!artefact.is_open()) {
        out() << "You can't close something that isn't open.\n";
        return -1;
    }
    return close_open_door(artefact);
}

} // namespace glent
