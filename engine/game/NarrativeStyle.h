#pragma once

#include "SharedState.h"
#include "narrative/Html.h"

#include <string>

namespace vesk {

class TSKELDM;

// How a narrative pane shows its text: the font, its size in points, and the colours of the
// background, the text and the links (colours as the game stores them; a system colour is
// resolved by the pane).
struct PaneStyle {
    std::string FontName = "Times New Roman";
    int FontSize = 12;
    TColor Background = 0xFFFFFF;
    TColor Text = 0x000000;
    TColor Link = 0xFF0000;
    bool operator==(const PaneStyle&) const = default;
};

// Chooses narrative style `style` for the narrative panes. StyleRecord becomes `style` and the
// panes' font size TextSize. With the adventure style on and row `style` of table st there,
// the panes take the row's font and colours, InputColourHTML the row's input colour and
// BackgroundImage the row's picture; a colour text of the row that is no colour leaves that
// colour as it was. With the adventure style on and no such row (or no open game) nothing
// else changes. With it off the panes take the user's own font and colours and
// InputColourHTML the user's input colour; BackgroundImage stays. System colours in
// InputColourHTML are resolved by `resolveSystemColour`. Every echo the narrative keeps then
// shows in InputColourHTML (RestyleEchoes).
void ChooseNarrativeStyle(SharedState& state, TSKELDM& data, int style, PaneStyle& pane,
                          const SystemColourResolver& resolveSystemColour);

} // namespace vesk
