#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vesk::run {

// The text a narrative line shows, for --text: tags removed, "<BR>" (any case, also "<br/>")
// a line break, a link shown as its text followed by " [" + its address + "]", a picture as
// "[picture " + its source (the picture's number) + "]" on a line of its own, and the
// entities &amp; &lt; &gt; &quot; &apos; &nbsp; and numeric ones (&#233; &#xE9;) decoded; an
// unknown entity stays as written. White space is collapsed as an HTML pane shows it: blanks,
// tabs, carriage returns and line feeds in a run are one blank between words and none at a
// line's start or end. The result is split at the line breaks; a break at the very end adds no
// empty line.
std::vector<std::string> PlainTextLines(std::string_view html);

// The addresses of the links (the href of each "<a>" tag, any case, quoted or not) in the HTML,
// in order; a link without an address is left out.
std::vector<std::string> LinkAddresses(std::string_view html);

// The line with every carriage return written "\r" and every line feed "\n", so that one output
// line stays one line.
std::string EscapeLineBreaks(std::string_view line);

} // namespace vesk::run
