/*
 * Builds the inventory and environment lists, and their sentences, from the items standing in a
 * room. Both paths take ItemsListedInRoom's items, store them in SharedState as entries and text,
 * and clear their refresh flag. The inventory goes straight to its window and reveals its items.
 * The environment is only sorted and stored; RefillEnvironmentList pushes it to its box and
 * reveals it later. ListRoomItems reuses the same items for procedures, without leading words.
 */
#include "view/ItemLists.h"

#include "EngineContext.h"
#include "dataset/TextCase.h"
#include "gamedb/ItemKind.h"
#include "narrative/StockReplies.h"
#include "view/ListSentence.h"
#include "world/Location.h"
#include "world/Reveal.h"

#include <algorithm>
#include <vector>

namespace vesk {

namespace {

// Keeps only the name and item of each listed item, in the same order; the article flag is
// dropped.
std::vector<ItemListEntry> entriesOf(const std::vector<ListedItem>& items) {
    std::vector<ItemListEntry> entries;
    entries.reserve(items.size());
    for (const ListedItem& item : items)
        entries.push_back({item.Name, item.Item});
    return entries;
}

// Sorts list entries by their names upper-cased and compared byte by byte; entries with equal
// names keep their order.
void sortByName(std::vector<ItemListEntry>& entries) {
    // Pairs each entry with its upper-cased name, so the key is computed once per entry rather
    // than on every comparison. For example, "apple" and "Apple" both key as "APPLE" and keep
    // their incoming order. Entries are moved out and moved back by index, so the vector keeps its
    // size.
    std::vector<std::pair<std::string, ItemListEntry>> keyed;
    keyed.reserve(entries.size());
    for (ItemListEntry& entry : entries)
        keyed.emplace_back(toUpperText(entry.Name), std::move(entry));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        entries[i] = std::move(keyed[i].second);
}

// The sentence of a list: the leading words, the items and ". "; empty without items.
std::string listSentence(const SharedState& state, const std::vector<ListedItem>& items,
                         ItemListBox which) {
    if (items.empty())
        return {};
    // The box chooses both the wording and the link's where number: inventory links use 1,
    // environment links use 2.
    const bool carried = which == ItemListBox::Inventory;
    const char* lead = carried ? (state.FirstPerson ? "I am carrying " : "You are carrying ")
                               : (state.FirstPerson ? "I can see " : "You can see ");
    return lead + ListItemsInSentence(state, items, true, carried ? ListedCarried : ListedInRoom) +
           ". ";
}

void buildInventory(EngineContext& ctx) {
    SharedState& state = ctx.State;
    const std::vector<ListedItem> items = ItemsListedInRoom(ctx, CarriedRoom);
    state.InventoryItems = entriesOf(items);
    for (const ListedItem& item : items)
        RevealItem(ctx, item.Item);
    state.RefreshFlags[RefreshInventory] = false;
    // An empty inventory gets a stock reply, while an empty environment leaves its text empty.
    state.InventoryText = items.empty() ? GetStockResponse(ctx, ReplyEmptyInventory)
                                        : listSentence(state, items, ItemListBox::Inventory);
    // The window gets its own copy: nothing of the state is held across the call.
    const std::vector<ItemListEntry> shown = state.InventoryItems;
    ctx.Windows.SetItemList(ItemListBox::Inventory, shown);
}

void buildEnvironment(EngineContext& ctx) {
    SharedState& state = ctx.State;
    const std::vector<ListedItem> items = ItemsListedInRoom(ctx, state.CurrentRoom);
    state.EnvironmentItems = entriesOf(items);
    // Only the entries are sorted; the sentence below is built from the unsorted items. So the
    // sentence keeps table order while the box is alphabetical.
    sortByName(state.EnvironmentItems);
    state.RefreshFlags[RefreshEnvironment] = false;
    state.EnvironmentText = listSentence(state, items, ItemListBox::Environment);
}

} // namespace

void BuildItemList(EngineContext& ctx, ItemListBox which) {
    if (which == ItemListBox::Inventory)
        buildInventory(ctx);
    else
        buildEnvironment(ctx);
}

void RefillEnvironmentList(EngineContext& ctx) {
    // Entries are copied before the window call, as in buildInventory; items are revealed in the
    // box's sorted order.
    const std::vector<ItemListEntry> entries = ctx.State.EnvironmentItems;
    ctx.Windows.SetItemList(ItemListBox::Environment, entries);
    for (const ItemListEntry& entry : entries)
        RevealItem(ctx, entry.Item);
}

std::string ListRoomItems(EngineContext& ctx, int room, bool html) {
    const std::vector<ListedItem> items = ItemsListedInRoom(ctx, room);
    if (items.empty())
        return {};
    const ListedItem& first = items.front();
    // The first item alone decides the where number for every link. For example, a list whose
    // first item is carried links every item with 1.
    const TListWhere where =
        IsItemInRoom(ctx, first.Item, CarriedRoom) ? ListedCarried : ListedInRoom;
    return ListItemsInSentence(ctx.State, items, html, where);
}

} // namespace vesk
