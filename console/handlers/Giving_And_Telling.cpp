#include "characters/Character_Manager.h"
#include "handlers/Verb_Handlers.h"
#include "parser/Word_Tools.h"
#include "screen/Console.h"
#include "screen/Wrapped_Output.h"
#include "text/Text.h"

namespace glent {

// give GIFT to RECIPIENT: the recipient's respond reads the whole command and decides.
int cmd_give_to(Character& actor, Word_List& words) {
    const Split_Phrases phrases = split_at_particle(words, "to");
    const std::vector<Artefact*> gifts = actor.inventory.resolve(phrases.before, -1);
    if (gifts.empty()) {
        out() << "You are not carrying it.\n";
        return -1;
    }
    if (gifts.size() > 1) {
        ask_which_one(gifts);
        return -1;
    }
    const std::vector<Character*> recipients =
        Character_Manager::instance().resolve(phrases.after, -1);
    if (recipients.empty()) {
        out() << "Whom do you mean?\n";
        return 0;
    }
    recipients.front()->respond(actor, words);
    return 0;
}

// tell NAME, WORDS: the name is what stands before the first comma, exactly as typed.
int cmd_tell(Character& actor, Word_List& words) {
    const std::string phrase = join_words(words, 1, 0);
    const int comma = position_of(phrase, ",");
    if (comma == 0) {
        print_wrapped("A comma, judiciously placed, can often be helpful.");
        return -1;
    }
    const std::string name = phrase.substr(0, static_cast<std::size_t>(comma - 1));
    const std::vector<Character*> listeners = Character_Manager::instance().resolve(name, -1);
    if (listeners.empty()) {
        out() << "Whom do you mean?\n";
        return 0;
    }
    listeners.front()->respond(actor, words);
    return 0;
}

} // namespace glent
