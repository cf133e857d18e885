/*
 * Helpers that handlers use to cut a command into phrases and to ask the player to choose among
 * artefacts.
 */
#include "parser/Word_Tools.h"

#include "screen/Wrapped_Output.h"
#include "world/Artefact.h"

#include <algorithm>

namespace glent {

int index_of_word(const Word_List& words, std::string_view word) {
    if (words.empty() || word.empty())
        return -1;
    const auto found = std::find(words.begin(), words.end(), word);
    return found == words.end() ? -1 : static_cast<int>(found - words.begin());
}

std::string join_words(const Word_List& words, int first, int last) {
    const int count = static_cast<int>(words.size());
    // A one-word list or a first outside the list gives the empty text, e.g. {"look", "up"} with
    // first 2.
    if (count < 2 || first < 0 || first >= count)
        return {};
    if (last == 0)
        last = count - 1;
    if (last <= first)
        return words[static_cast<std::size_t>(first)];
    std::string joined = words[static_cast<std::size_t>(first)];
    // A last past the final word is clamped by std::min, so {"a", "b", "c"} from 1 to 9 gives "b
    // c".
    for (int i = first + 1; i <= std::min(last, count - 1); ++i)
        joined += " " + words[static_cast<std::size_t>(i)];
    return joined;
}

Split_Phrases split_at_particle(const Word_List& words, std::string_view particle) {
    Split_Phrases phrases;
    // A command of fewer than four words cannot hold verb, object, particle and object, so both
    // phrases stay empty.
    if (words.size() < 4 || particle.empty())
        return phrases;
    const int at = index_of_word(words, particle);
    // A particle right after the verb leaves nothing before it (and last 0 would mean "to the
    // end"); an absent one splits nothing.
    if (at > 1)
        phrases.before = join_words(words, 1, at - 1);
    if (at >= 1)
        phrases.after = join_words(words, at + 1, 0);
    return phrases;
}

void ask_which_one(const std::vector<Artefact*>& candidates) {
    std::string question = "Which one do you mean";
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Every candidate but the last gets ", the ", and the last gets " or the ". Three
        // candidates A, B and C give "Which one do you mean, the A, the B or the C?".
        question += i + 1 < candidates.size() ? ", the " : " or the ";
        question += candidates[i]->get_description();
    }
    question += "?";
    print_wrapped(question);
}

} // namespace glent
