#pragma once

#include "StateTypes.h"

#include <functional>
#include <string>
#include <string_view>

namespace vesk {

// The BODY tag of a page shown in the narrative's style: "<BODY>", or with a picture behind
// the text (a picture number of table im, fixed while the text scrolls) when above 0.
std::string BodyTag(int backgroundImage);

// A picture of table im, centred in a paragraph of its own.
std::string ImageHtml(int picture);

// The text with '&', '<', '>' and '"' written as entities, so that HTML shows it as typed.
std::string HtmlEscape(std::string_view text);

// Gives the colour (0x00BBGGRR) that system colour `index` stands for on this screen.
using SystemColourResolver = std::function<TColor(int index)>;

// A colour as an HTML colour text: "#" and two upper-case hexadecimal digits each for red,
// green and blue. A system colour is resolved first.
std::string ColorToHtml(TColor colour, const SystemColourResolver& resolveSystemColour);

} // namespace vesk
