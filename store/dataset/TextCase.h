#pragma once

#include <string>
#include <string_view>

namespace vesk {

// Upper- and lower-casing of UTF-8 text covering ASCII and the Latin-1 letters (and ÿ/Ÿ);
// every other character is kept as it is. Bytes that are not valid UTF-8 are kept too.
std::string toUpperText(std::string_view text);
std::string toLowerText(std::string_view text);

// Whether two texts are equal when letters are compared without case, as toUpperText folds
// them (ASCII and Latin-1): for file and member names and for words the player types.
bool sameTextIgnoringLatin1Case(std::string_view a, std::string_view b);
// Whether two texts are equal when only the ASCII letters are compared without case, as the
// database engine compares the names of tables and columns.
bool sameTextIgnoringAsciiCase(std::string_view a, std::string_view b);

// The text without the blanks and control characters (bytes up to ' ') at both ends.
std::string trimText(std::string_view text);

// The number of characters (code points) of a UTF-8 text.
std::size_t characterCount(std::string_view text);

} // namespace vesk
