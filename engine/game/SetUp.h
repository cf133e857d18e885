#pragma once

#include "StoreWindows.h"

namespace vesk {

struct EngineContext;

// Sets the game in the data folder up after it was put in place (loaded, installed, handed
// over, continued), with four progress steps of `step` percent on `bar` ("Reading Data...",
// "Preparing DB...", "Rebuilding Maps...", "Initialising..."); the caller starts and ends the
// progress display. It installs the engine's item namer and opens the game database; when that
// fails (DatabaseOK false), it stops there and answers false, and the caller reports it. Then
// the current room and its map parent come from the player's row (the light unknown), the map
// is set up, the name lists emptied and the windows' pages reset, the help and web-page menus set
// from the game's texts, CurrentInfo from the saved-position path, the fonts applied, the settings
// read and the score shown, the Tools menu shown exactly in testing mode (and there the name lists
// filled and the item tree rebuilt), the about text set and the game's sounds loaded. The
// narrative, the procedure context and the pending message are left alone. Database errors
// propagate.
bool SetUpGame(EngineContext& ctx, StatusBar bar, int step);

// Fills the testing views' name lists (1 to 10 and 15) and rebuilds their item tree, as testing
// mode needs them. Database errors propagate.
void FillTestingViews(EngineContext& ctx);

// Testing mode switched on or off while the game runs: the Tools menu shows exactly in testing
// mode; switched on, the testing views are filled afresh (lists filled before may name what has
// changed since); switched off, the item list is hidden. Database errors propagate.
void ApplyTestingMode(EngineContext& ctx, bool on);

} // namespace vesk
