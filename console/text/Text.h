#pragma once

#include <string>
#include <string_view>

// Small text routines shared by the parser and the verb handlers. Texts are byte strings and
// positions count bytes; only the letters A to Z and a to z change case.
namespace glent {

std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);

// The first n characters when 1 <= n < length; otherwise the whole text.
std::string left_text(std::string_view text, int n);
// The last n characters when 1 <= n < length; otherwise the whole text.
std::string right_text(std::string_view text, int n);
// count characters from the 1-based position start (a start below 1 counts as 1); what lies
// outside the text is left out.
std::string mid_text(std::string_view text, int start, int count);
// The 1-based position of the first occurrence of part; 0 when either is empty or part is absent.
int position_of(std::string_view text, std::string_view part);

std::string trim_leading_blanks(std::string_view text);
// The text n times in a row; empty when n is below 1.
std::string repeat_text(int n, std::string_view text);
std::string int_to_string(int n);
int length_of(std::string_view text);

// The text with its first character made upper case (a to z only), as room lists and the
// inventory show descriptions.
std::string capitalise_first(std::string_view text);

} // namespace glent
