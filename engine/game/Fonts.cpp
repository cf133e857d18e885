/*
 * Reads the game's three font groups from its system rows and hands them to the windows.
 * fontGroupRows lists, for each group in GameFonts order, the rows each setting comes from.
 * ReadGameFonts walks that table by index and fills each group, with a fallback for every missing
 * value. ApplyGameFonts passes the groups on in the same order.
 */
#include "game/Fonts.h"

#include "EngineContext.h"
#include "game/ColourText.h"
#include "game/Settings.h"

namespace vesk {

namespace {

// The system colours the groups default to.
constexpr TColor SystemWindow = SystemColourBase + 5;
constexpr TColor SystemWindowText = SystemColourBase + 8;
constexpr TColor SystemButtonFace = SystemColourBase + 15;

// Where a font group keeps its settings: charset and text colour share a row, as do size and
// font name.
struct FontGroupRows {
    TSystemGV CharsetAndColour;
    TSystemGV SizeAndName;
    TSystemGV Styles;
    TSystemGV Panel;
    TColor PanelDefault;
};

constexpr std::array<FontGroupRows, 3> fontGroupRows{{
    {SystemFirstFontCharset, SystemFirstFontSize, SystemFlagNewChoices, SystemTurnDisplay,
     SystemWindow},
    {SystemSecondFontCharset, SystemSecondFontSize, SystemSecondFontStyles, SystemSecondsPerTurn,
     SystemWindow},
    {SystemThirdFontCharset, SystemThirdFontSize, SystemScoreMode, SystemClockHours,
     SystemButtonFace},
}};
// Adding a group needs both a new fontGroupRows entry and a larger GameFonts, or this fails to
// compile.
static_assert(fontGroupRows.size() == std::tuple_size_v<GameFonts>);

// A row with no readable number gives `fallback`. A negative number is kept, and it stands for a
// system colour.
TColor colourOr(TSKELDM& dm, TSystemGV row, TColor fallback) {
    const std::optional<int> number = ReadSystemNumber(dm, row);
    return number ? static_cast<TColor>(*number) : fallback;
}

} // namespace

// The search is case-sensitive: "BI" gives bold and italic, while "bi" gives nothing.
FontStyleSet StylesFromLetters(std::string_view letters) {
    FontStyleSet styles;
    styles.Bold = letters.find('B') != std::string_view::npos;
    styles.Italic = letters.find('I') != std::string_view::npos;
    styles.Underline = letters.find('U') != std::string_view::npos;
    styles.StrikeOut = letters.find('S') != std::string_view::npos;
    return styles;
}

GameFonts ReadGameFonts(TSKELDM& dm) {
    GameFonts fonts;
    for (std::size_t index = 0; index < fonts.size(); ++index) {
        const FontGroupRows& rows = fontGroupRows[index];
        GameFontGroup& group = fonts[index];
        // Charset and text colour come from one row: ReadSystemValue gives the charset, and
        // ReadSystemNumber, through colourOr, gives the colour.
        group.Charset = ReadSystemValue(dm, rows.CharsetAndColour).value_or(0);
        group.TextColour = colourOr(dm, rows.CharsetAndColour, SystemWindowText);
        group.Size = ReadSystemValue(dm, rows.SizeAndName).value_or(DefaultGameFontSize);
        group.FontName = ReadSystemText(dm, rows.SizeAndName).value_or(DefaultGameFontName);
        group.Styles = StylesFromLetters(ReadSystemText(dm, rows.Styles).value_or(""));
        group.PanelColour = colourOr(dm, rows.Panel, rows.PanelDefault);
    }
    return fonts;
}

void ApplyGameFonts(EngineContext& ctx) {
    const GameFonts fonts = ReadGameFonts(ctx.Data);
    ctx.Windows.ApplyGameFonts(fonts[0], fonts[1], fonts[2]);
}

} // namespace vesk
