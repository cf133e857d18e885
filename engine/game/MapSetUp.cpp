/*
 * Sets up the map views for a game from rows of tables r and gv. SetUpMap reads each level's
 * header and sizes the views. It then loads the colours and has the windows measure them, and
 * finally shows the discovered levels' tabs and redraws them. The order matters: the measuring is
 * handed MapColours, and RedrawVisibleLevels only draws levels whose tab is already visible.
 */
#include "game/MapSetUp.h"

#include "EngineContext.h"
#include "game/ColourText.h"
#include "procedures/SystemValues.h"

#include <array>

namespace vesk {

namespace {

// The gv row whose GVDesc holds the background colour of a map level (1 to 5).
int backgroundRow(int level) {
    // Rows run downward: level 1 uses SystemMapBackground1, and level 3 uses SystemMapBackground1
    // - 2.
    return SystemMapBackground1 - (level - 1);
}

TColor readBackground(TSKELDM& data, int level) {
    const LookupResult text = data.tblGV.LocateLookup("GVNum", {backgroundRow(level)}, "GVDesc");
    // Because IntegerFromText is used, a "$" or "0x" hexadecimal text is accepted as well as a
    // decimal one.
    if (const auto number = IntegerFromText(text.value().text()))
        return static_cast<TColor>(*number);
    return DefaultMapBackground;
}

} // namespace

// Each colour keeps its usual value unless the background equals it. On a MapNavy background the
// text turns MapGrey, and the other three colours stay as they are.
TMapColours DeriveMapColours(TColor background) {
    TMapColours colours;
    colours.Background = background;
    colours.Pen = background == MapBlack ? MapSilver : MapBlack;
    colours.Fill = background == MapWhite ? MapSilver : MapWhite;
    colours.Text = background == MapNavy ? MapGrey : MapNavy;
    colours.Highlight = background == MapLime ? MapYellow : MapLime;
    return colours;
}

void LoadMapColours(SharedState& state, TSKELDM& data) {
    for (int level = 1; level <= MapLevelCount; ++level) {
        const TColor background =
            level <= ColouredMapLevels ? readBackground(data, level) : DefaultMapBackground;
        state.MapColours[level] = DeriveMapColours(background);
    }
}

// Level 3's header is the room row with RNum -3. Its fields come back in the order named, MName to
// RDrawType.
std::optional<MapLevelHeader> ReadMapLevelHeader(TSKELDM& data, int level) {
    if (level < 1 || level > MapLevelCount)
        return std::nullopt;
    const LookupResult row =
        data.tblRooms.LocateLookup("RNum", {-level}, "MName;MRow;MCol;RDrawType");
    if (!row)
        return std::nullopt;
    return MapLevelHeader{row[0].asString(), row[1].asInt(), row[2].asInt(), row[3].asInt()};
}

bool IsMapLevelDiscovered(const std::optional<MapLevelHeader>& header) {
    return header && header->DrawType == 2;
}

void SetUpMap(EngineContext& ctx) {
    SharedState& state = ctx.State;
    // Slot 0 stays empty, so view 0 first gets 0 rows and columns. The whole-map row read after
    // the colours then replaces them.
    std::array<std::optional<MapLevelHeader>, MapLevelCount + 1> headers;
    for (int level = 1; level <= MapLevelCount; ++level)
        headers[level] = ReadMapLevelHeader(ctx.Data, level);

    for (int level = 0; level <= MapLevelCount; ++level) {
        TMapView& view = state.MapViews[level];
        view.Zoom = 1;
        view.Rows = headers[level] ? headers[level]->Rows : 0;
        view.Cols = headers[level] ? headers[level]->Cols : 0;
    }
    LoadMapColours(state, ctx.Data);
    ctx.Windows.SetupAllMapLevels();
    for (int level = 1; level <= MapLevelCount; ++level)
        state.ShownMapColours[level] = ctx.Windows.MeasureMapColours(state.MapColours[level]);

    const LookupResult wholeMap = ctx.Data.tblRooms.LocateLookup("RNum", {0}, "MRow;MCol");
    state.MapViews[0].Rows = wholeMap[0].asInt();
    state.MapViews[0].Cols = wholeMap[1].asInt();

    for (int level = 1; level <= MapLevelCount; ++level)
        ctx.Windows.SetMapLevelTabVisible(level, IsMapLevelDiscovered(headers[level]));
    RedrawVisibleLevels(ctx);

    // The dirty flags are cleared only after the redraw.
    for (TMapView& view : state.MapViews)
        view.Dirty = false;
    state.SelectedRoom = TSelectedRoom{0, 0, -1};
}

void RedrawVisibleLevels(EngineContext& ctx) {
    for (int level = 1; level <= MapLevelCount; ++level)
        if (ctx.Windows.IsMapLevelTabVisible(level))
            ctx.Windows.RedrawMapLevel(level);
}

} // namespace vesk
