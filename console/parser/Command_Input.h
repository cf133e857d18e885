#pragma once

#include "parser/Word_List.h"

namespace glent {

// Empties the list and reads the words of one typed line into it (empty lines are waited
// through); returns the number of words, 0 at the end of input.
int read_words(Word_List& words);

// read_words, then lower-cases every word and sets the foreground to cyan for the reply. False
// at the end of input.
bool read_command(Word_List& words);

} // namespace glent
