#include "game/NarrativeStyle.h"

#include "game/ColourText.h"
#include "gamedb/Data.h"
#include "narrative/CommandEcho.h"

#include <optional>

namespace vesk {

namespace {

// Sets `colour` from a colour text; a text that is no colour leaves it as it was.
void takeColour(const Value& text, TColor& colour) {
    if (std::optional<TColor> read = ColourFromText(text.asString()))
        colour = *read;
}

// Applies style row `style` of table st; false when there is no such row.
bool takeStyleRow(SharedState& state, TSKELDM& data, int style, PaneStyle& pane,
                  const SystemColourResolver& resolveSystemColour) {
    TABSTable2& st = data.tblStyles;
    if (!st.active() || !st.findKey({style}))
        return false;
    pane.FontName = st.field("Font").asString();
    takeColour(st.field("backgroundColour"), pane.Background);
    takeColour(st.field("TextColour"), pane.Text);
    takeColour(st.field("LinkColour"), pane.Link);
    if (std::optional<TColor> input = ColourFromText(st.field("InputColour").asString()))
        state.InputColourHTML = ColorToHtml(*input, resolveSystemColour);
    state.BackgroundImage = st.field("BackgroundImage").asInt();
    return true;
}

} // namespace

void ChooseNarrativeStyle(SharedState& state, TSKELDM& data, int style, PaneStyle& pane,
                          const SystemColourResolver& resolveSystemColour) {
    state.StyleRecord = style;
    pane.FontSize = state.TextSize;
    if (state.UseAdventureStyle) {
        takeStyleRow(state, data, style, pane, resolveSystemColour);
    } else {
        pane.FontName = state.FontName;
        pane.Background = state.BackColour;
        pane.Text = state.TextColour;
        pane.Link = state.LinkColour;
        state.InputColourHTML = ColorToHtml(state.InputColour, resolveSystemColour);
    }
    // Earlier echoes are read in the new style's colours too.
    RestyleEchoes(state);
}

} // namespace vesk
