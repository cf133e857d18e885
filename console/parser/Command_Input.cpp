/*
 * Reads one typed line through the shared input and turns it into the lower-cased word list the
 * parser dispatches on. It also sets the console colour for the reply.
 */
#include "parser/Command_Input.h"

#include "screen/Colours.h"
#include "screen/Console.h"
#include "screen/Line_Input.h"
#include "text/Text.h"

namespace glent {

int read_words(Word_List& words) {
    if (!input().read_words(words))
        return 0;
    return static_cast<int>(words.size());
}

bool read_command(Word_List& words) {
    if (read_words(words) == 0)
        return false;
    for (std::string& word : words)
        word = to_lower(word);
    out() << fg_cyan;
    return true;
}

} // namespace glent
