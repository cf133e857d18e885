#pragma once

#include <string_view>

namespace glent {

// Whether the bytes a terminal sent, read from the start of a key press, make one whole key:
// a single character, a UTF-8 character of two to four bytes, or an escape sequence (a cursor
// or function key, ESC [ ... final byte, ESC O ... final byte, the Linux console's ESC [ [ x,
// or ESC followed by one character for a key pressed with Alt). A lone ESC is not whole yet:
// only the silence after it tells the Escape key from the start of a sequence. Malformed bytes
// end the key at the first byte that cannot continue it.
bool is_whole_key(std::string_view bytes);

} // namespace glent
