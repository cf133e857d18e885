/*
 * Redraws the views the refresh flags ask for, choosing a lit or dark path by the current room's
 * dark property. Both paths rebuild lists through BuildItemList, fill or empty the environment
 * box, describe the room, then refresh the compass and page frame. RoomLit carries the last light
 * state between calls, so a change between light and darkness redraws even without a flag.
 */
#include "view/Refresh.h"

#include "EngineContext.h"
#include "gamedb/ItemKind.h"
#include "narrative/Narrative.h"
#include "view/Compass.h"
#include "view/ItemLists.h"
#include "view/RoomDescription.h"
#include "world/ItemData.h"

#include <vector>

namespace vesk {

namespace {

bool flag(const SharedState& state, TRefreshFlag which) {
    return state.RefreshFlags[static_cast<std::size_t>(which)];
}

bool anyGivesLight(TSKELDM& dm, const std::vector<ItemListEntry>& entries) {
    for (const ItemListEntry& entry : entries)
        if (entry.Item.kind != KindRoom && HasProperty(dm, entry.Item, BitLightSource))
            return true;
    return false;
}

// Light in a dark room: something in the inventory box, the player, or something the room
// shows, with property bit 1. The lists are copied: the test reads the database.
bool lightFound(EngineContext& ctx) {
    const std::vector<ItemListEntry> carried = ctx.State.InventoryItems;
    if (anyGivesLight(ctx.Data, carried))
        return true;
    // The player is checked between the two lists; a lit inventory returns before the player's
    // property is read.
    if (HasProperty(ctx.Data, PlayerItem, BitLightSource))
        return true;
    const std::vector<ItemListEntry> shown = ctx.State.EnvironmentItems;
    return anyGivesLight(ctx.Data, shown);
}

// The compass and the page frame, when asked for.
void refreshCompassAndFrame(EngineContext& ctx) {
    if (flag(ctx.State, RefreshCompass))
        UpdateCompassButtons(ctx);
    if (flag(ctx.State, RefreshPageFrame))
        AppendNarrative(ctx.State, {});
}

void refreshLitRoom(EngineContext& ctx, bool environmentAsked) {
    SharedState& state = ctx.State;
    if (environmentAsked)
        BuildItemList(ctx, ItemListBox::Environment);
    // The box is also refilled when the last refresh saw darkness, since the dark path emptied it.
    // For example, moving from a dark room into a lit one without flag 2 still refills the box.
    if (environmentAsked || state.RoomLit == RoomIsDark)
        RefillEnvironmentList(ctx);
    if (flag(state, RefreshInventory))
        BuildItemList(ctx, ItemListBox::Inventory);
    // DescribeRoom runs after the environment list is rebuilt, so the EnvironmentText it appends
    // is current.
    if (flag(state, RefreshDescription))
        DescribeRoom(ctx, true);
    refreshCompassAndFrame(ctx);
    // RoomLit is set last, so the next refresh knows the box is filled.
    state.RoomLit = RoomIsLit;
}

void refreshDarkRoom(EngineContext& ctx, bool environmentAsked) {
    SharedState& state = ctx.State;
    // Without flag 2, 3 or 0, the light test and RoomLit are skipped, so a change of light in a
    // dark room waits for one of these flags.
    if (environmentAsked || flag(state, RefreshInventory) || flag(state, RefreshDescription)) {
        if (environmentAsked)
            BuildItemList(ctx, ItemListBox::Environment);
        if (flag(state, RefreshInventory))
            BuildItemList(ctx, ItemListBox::Inventory);
        // Light is tested after the lists are rebuilt, so it sees the freshly built entries.
        const bool light = lightFound(ctx);
        if (light) {
            if (environmentAsked || state.RoomLit == RoomIsDark)
                RefillEnvironmentList(ctx);
            // Coming out of darkness redraws the lit description even without flag 0.
            if (flag(state, RefreshDescription) || state.RoomLit == RoomIsDark)
                DescribeRoom(ctx, true);
        } else {
            if (flag(state, RefreshDescription) || state.RoomLit == RoomIsLit)
                DescribeRoom(ctx, false);
            // Nothing of the room can be seen: its box shows no entry.
            if (environmentAsked || state.RoomLit == RoomIsLit)
                ctx.Windows.SetItemList(ItemListBox::Environment, {});
        }
        state.RoomLit = light ? RoomIsLit : RoomIsDark;
    }
    refreshCompassAndFrame(ctx);
}

} // namespace

void RefreshViews(EngineContext& ctx) {
    SharedState& state = ctx.State;
    const bool environmentAsked = flag(state, RefreshEnvironment);
    if (HasProperty(ctx.Data, {state.CurrentRoom, KindRoom}, BitDark))
        refreshDarkRoom(ctx, environmentAsked);
    else
        refreshLitRoom(ctx, environmentAsked);
    // refreshCompassAndFrame only reads the frame flag, so clearing it here covers both paths.
    state.RefreshFlags[RefreshPageFrame] = false;
}

} // namespace vesk
