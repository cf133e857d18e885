#pragma once

#include <string>
#include <string_view>

namespace vesk::run {

// The text as valid UTF-8 without NUL: every NUL, and every byte sequence that is no well-formed
// UTF-8 (a stray continuation byte, a sequence cut short, an overlong form, a surrogate, a code
// point above U+10FFFF), becomes U+FFFD. A sequence that breaks off is replaced by one U+FFFD
// for the bytes up to the break, and reading goes on at the byte that broke it, as web browsers
// decode UTF-8.
std::string ValidUtf8(std::string_view text);

} // namespace vesk::run
