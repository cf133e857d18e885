/*
 * Builds the HTML pieces that the narrative is made of: the page's BODY tag, a centred picture,
 * escaped text and colour texts.
 */
#include "narrative/Html.h"

#include <cstdio>

namespace vesk {

std::string BodyTag(int backgroundImage) {
    // Picture numbers of 0 or less mean no background.
    if (backgroundImage <= 0)
        return "<BODY>";
    return "<BODY background=\"" + std::to_string(backgroundImage) + "\" bgproperties=\"fixed\">";
}

std::string ImageHtml(int picture) {
    return "<p ALIGN=CENTER><img src = " + std::to_string(picture) + "></p>";
}

std::string HtmlEscape(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string ColorToHtml(TColor colour, const SystemColourResolver& resolveSystemColour) {
    // The top bit marks a system colour, and its low byte is the index passed to the resolver.
    constexpr TColor systemColourFlag = 0x80000000; // negative as a signed colour
    if ((colour & systemColourFlag) != 0)
        colour = resolveSystemColour(static_cast<int>(colour & 0xFF));
    char text[8];
    // Red sits in the low byte, so 0x00FF8000 gives "#0080FF". Eight bytes hold "#", six digits
    // and the terminator.
    std::snprintf(text, sizeof text, "#%.2X%.2X%.2X", colour & 0xFF, (colour >> 8) & 0xFF,
                  (colour >> 16) & 0xFF);
    return text;
}

} // namespace vesk
