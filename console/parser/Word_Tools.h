#pragma once

#include "parser/Word_List.h"

#include <string>
#include <string_view>
#include <vector>

// The operations verb handlers use to take their commands apart and to ask which artefact
// was meant.
namespace glent {

class Artefact;

// The 0-based position of the first word equal to the given one; -1 when the list or the word
// is empty or the word is absent.
int index_of_word(const Word_List& words, std::string_view word);

// The words from first to last, both included, joined with single blanks; last 0 means up to
// the final word. A list of fewer than two words gives the empty text, and a last at or below
// first the word at first alone.
std::string join_words(const Word_List& words, int first, int last = 0);

// The phrases before and after a two-object command's particle ("unlock small door with cellar
// key" gives "small door" and "cellar key"); both empty for a command of fewer than four words.
struct Split_Phrases {
    std::string before;
    std::string after;
};
Split_Phrases split_at_particle(const Word_List& words, std::string_view particle);

// Prints, word-wrapped, "Which one do you mean, the A, the B or the C?" with the candidates'
// descriptions.
void ask_which_one(const std::vector<Artefact*>& candidates);

} // namespace glent
