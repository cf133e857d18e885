#pragma once

#include <string>
#include <string_view>

namespace vesk {

// A typed line as the engine takes it in, the same from every front end: every control
// character (U+0000 to U+001F, U+007F to U+009F) and every bidirectional embedding, override or
// isolate character (U+202A to U+202E, U+2066 to U+2069) is dropped, so that nothing typed can
// change how the game's own text around it shows; a tab and a line break (LF, VT, FF, CR, a CR
// LF pair, NEL, U+2028, U+2029) become a blank, so that the words on either side stay apart.
// The rest of the line stays as typed, bytes that are no UTF-8 included.
std::string CleanTypedLine(std::string_view line);

} // namespace vesk
