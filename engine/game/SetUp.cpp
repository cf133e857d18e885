#include "game/SetUp.h"

#include "EngineContext.h"
#include "game/Fonts.h"
#include "game/MapSetUp.h"
#include "game/Settings.h"
#include "gamedb/ItemKind.h"
#include "world/ItemNames.h"
#include "world/Map.h"

namespace vesk {

namespace {

// The player's room and the map cell it is drawn in; the light is unknown until the views
// are refreshed.
void placePlayer(EngineContext& ctx) {
    SharedState& state = ctx.State;
    state.CurrentRoom =
        ctx.Data.tblPeople.LocateLookup("PNum", {PlayerNumber}, "PRm").value().asInt();
    state.RoomLit = RoomLightUnknown;
    const LookupResult cell =
        ctx.Data.tblRooms.LocateLookup("RNum", {state.CurrentRoom}, "MParent;MDrawType");
    state.CurrentRoomParent = cell && cell[1].asInt() == DrawnInParentCell ? cell[0].asInt() : 0;
}

void fillTestingViews(EngineContext& ctx) {
    ctx.Windows.SetToolsMenuVisible(ctx.State.TestingMode);
    if (ctx.State.TestingMode)
        FillTestingViews(ctx);
}

} // namespace

void FillTestingViews(EngineContext& ctx) {
    for (TNameListNumber list : AllNameLists)
        ctx.Windows.FillNameList(list);
    ctx.Windows.BuildItemTree();
}

void ApplyTestingMode(EngineContext& ctx, bool on) {
    ctx.Windows.SetToolsMenuVisible(on);
    if (on)
        FillTestingViews(ctx);
    else
        ctx.Windows.HideItemList();
}

bool SetUpGame(EngineContext& ctx, StatusBar bar, int step) {
    GameWindows& windows = ctx.Windows;
    windows.StepProgress(bar, "Reading Data...", step);
    windows.StepProgress(bar, "Preparing DB...", step);
    InstallItemNamer(ctx);
    ctx.Database.OpenGameDatabase();
    if (!ctx.State.DatabaseOK)
        return false;
    ++ctx.State.GameSerial;
    windows.StepProgress(bar, "Rebuilding Maps...", step);

    placePlayer(ctx);
    SetUpMap(ctx);
    // Nothing of the game before may be named in the testing views: the windows empty the item
    // list's tree from the emptied lists, which testing mode fills again below.
    ctx.State.ClearNameLists();
    windows.ResetGameViews();
    windows.SetGameHelpMenu(ReadGameText(ctx.Data, HelpFileText));
    windows.SetGameWebsiteMenu(ReadGameText(ctx.Data, WebPageText));
    SetCurrentPosition(ctx.State, ReadGameText(ctx.Data, SavedPositionText));

    windows.StepProgress(bar, "Initialising...", step);
    ApplyGameFonts(ctx);
    ReadGameSettings(ctx);
    fillTestingViews(ctx);
    windows.SetAboutText(ReadGameText(ctx.Data, GameAboutText));
    ctx.Data.LoadSounds(windows.Waves());
    return true;
}

} // namespace vesk
