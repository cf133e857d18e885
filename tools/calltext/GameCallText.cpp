/*
 * Turns the argument types of the engine's window calls into the one-line text that
 * GameCallTextWindows writes. Numbers are written in decimal, a list's entries are joined through
 * Joined, and font styles become letters.
 */
#include "GameCallText.h"

#include <sstream>

namespace vesk::calltext {

std::string Text(ItemListBox box) {
    // Every box other than Environment is written as "Inventory".
    return box == ItemListBox::Environment ? "Environment" : "Inventory";
}

std::string Text(const ItemListEntry& entry) {
    return entry.Name + " [" + std::to_string(entry.Item.kind) + ":" +
           std::to_string(entry.Item.number) + "]";
}

std::string Text(const TMapColours& colours) {
    std::ostringstream out;
    out << colours.Background << " " << colours.Pen << " " << colours.Fill << " " << colours.Text
        << " " << colours.Highlight;
    return out.str();
}

std::string Text(const GameFontGroup& group) {
    std::string styles;
    // Style letters keep the order B, I, U, S, and empty brackets mean no style is set; bold plus
    // underline gives [BU].
    if (group.Styles.Bold)
        styles += "B";
    if (group.Styles.Italic)
        styles += "I";
    if (group.Styles.Underline)
        styles += "U";
    if (group.Styles.StrikeOut)
        styles += "S";
    return std::to_string(group.Charset) + " " + std::to_string(group.TextColour) + " " +
           std::to_string(group.Size) + " " + group.FontName + " [" + styles + "] " +
           std::to_string(group.PanelColour);
}

std::string Text(const std::vector<ItemListEntry>& entries) {
    std::vector<std::string> names;
    for (const ItemListEntry& entry : entries)
        names.push_back(Text(entry));
    return Joined(names);
}

std::string Text(const std::array<bool, 10>& enabled) {
    std::string pattern;
    // One digit per button in array order; only the first two on gives 1100000000.
    for (bool on : enabled)
        pattern += on ? '1' : '0';
    return pattern;
}

} // namespace vesk::calltext
