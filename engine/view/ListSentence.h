#pragma once

#include "gamedb/ItemKind.h"

#include <string>
#include <string_view>
#include <vector>

namespace vesk {

struct EngineContext;
struct SharedState;

// Where a linked item stands in a list sentence: the first number of its link address.
enum TListWhere : int {
    ListedCarried = 1, // the inventory sentence
    ListedInRoom = 2,  // the environment sentence, and a room's contents
};

// One item of a list sentence: an object, scenery item or person other than the player.
struct ListedItem {
    ItemRef Item;
    std::string Name;     // its ItemName, trimmed
    bool Article = false; // OArticle, SArticle or PArticle: the name takes "a", "an" or "the"
    bool operator==(const ListedItem&) const = default;
};

// The objects (ORm), then the scenery items (their rows in the room), then the people other
// than the player (PRm, PNum above 1) standing in the room, each kind in table order, with
// their trimmed names. Contents of containers are not listed. Builds each name with ItemName,
// so MessageText is overwritten. Database errors propagate.
std::vector<ListedItem> ItemsListedInRoom(EngineContext& ctx, int room);

// An item in a sentence: "<a href=\"" + where:kind:number + "\">" + name + "</a>", which the
// main window turns into a command when it is clicked.
std::string ItemLink(TListWhere where, ItemRef item, std::string_view name);

// The items' entries joined as a sentence part: "x", "x and y", "x, y and z"; empty for no
// items. Each entry is the article ("a" or "an" by the upper-cased first letter of the name,
// "the" when DefiniteArticles is on) for an item that takes one, then the item's link at
// `where` when html, else its bare name. Nothing leads or closes the part.
std::string ListItemsInSentence(const SharedState& state, const std::vector<ListedItem>& items,
                                bool html, TListWhere where);

} // namespace vesk
