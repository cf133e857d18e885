#pragma once

#include "StateTypes.h"

#include <optional>
#include <string>

namespace vesk {

struct EngineContext;
struct SharedState;
class TSKELDM;

// Named colours of the map (0x00BBGGRR).
inline constexpr TColor MapBlack = 0;
inline constexpr TColor MapWhite = 16777215;
inline constexpr TColor MapSilver = 12632256;
inline constexpr TColor MapGrey = 8421504;
inline constexpr TColor MapNavy = 8388608;
inline constexpr TColor MapLime = 65280;
inline constexpr TColor MapYellow = 65535;
inline constexpr TColor MapDarkGreen = 32768;

// The background of a map level that the game gives none (dark green).
inline constexpr TColor DefaultMapBackground = MapDarkGreen;

// The number of map levels whose colours the game's settings hold (rows -51 to -55 of gv).
inline constexpr int ColouredMapLevels = 5;

// The five colours of a map level, all following from its background: the pen black (silver on
// black), the fill white (silver on white), the text navy (grey on navy), the highlight lime
// (yellow on lime).
TMapColours DeriveMapColours(TColor background);

// Fills MapColours 1 to 10: levels 1 to 5 from the background written in GVDesc of gv row
// -(50 + level), which is DefaultMapBackground when the row is missing or its text is no
// number; levels 6 to 10 from DefaultMapBackground. Throws DatabaseError when gv is not open.
void LoadMapColours(SharedState& state, TSKELDM& data);

// A map level's header row, room row -level of table r.
struct MapLevelHeader {
    std::string Name; // MName: the level's tab caption
    int Rows = 0;     // MRow
    int Cols = 0;     // MCol
    int DrawType = 0; // RDrawType: 2 shows the level's tab
};

// The header row of map level 1 to 10; none for a level without one and for any other number.
std::optional<MapLevelHeader> ReadMapLevelHeader(TSKELDM& data, int level);

// Whether the tab of a level with this header row is shown when a game is set up.
bool IsMapLevelDiscovered(const std::optional<MapLevelHeader>& header);

// The map's part of setting a game up: every map view gets zoom code 1 (x4) and its rows and
// columns (view 0 from room row 0, levels from their header rows; 0 without the row), the
// colours are loaded, the windows size the ten level images and measure the colours of every
// level into ShownMapColours; each level's tab is shown exactly when its header row has
// RDrawType 2, the shown levels are redrawn, every dirty flag is cleared and no room is
// selected. Throws DatabaseError when r or gv is not open.
void SetUpMap(EngineContext& ctx);

// Redraws every level, 1 to 10 in order, whose tab is visible.
void RedrawVisibleLevels(EngineContext& ctx);

} // namespace vesk
