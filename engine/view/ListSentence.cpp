#include "view/ListSentence.h"

#include "EngineContext.h"
#include "dataset/TextCase.h"
#include "gamedb/GameStatements.h"
#include "gamedb/ItemKind.h"
#include "world/ItemNames.h"

namespace vesk {

namespace {

// The article column of an item's row: an object's, the scenery item's row in the room, or a
// person's; false without a row.
bool takesArticle(TSKELDM& dm, ItemRef item, int room) {
    switch (item.kind) {
    case KindObject:
        return dm.tblObj.findKey({item.number}) && dm.tblObj.field("OArticle").asBool();
    case KindScenery:
        return dm.tblScen.findKey({item.number, room}) && dm.tblScen.field("SArticle").asBool();
    case KindPerson:
        return dm.tblPeople.findKey({item.number}) && dm.tblPeople.field("PArticle").asBool();
    default:
        return false;
    }
}

bool beginsWithVowel(std::string_view name) {
    const std::string upper = toUpperText(name);
    return !upper.empty() &&
           std::string_view("AEIOU").find(upper.front()) != std::string_view::npos;
}

// The article an item's entry begins with, blank included; the placeholder "*a " or "*an " of
// the stored sentence resolved as the game's article setting says.
std::string articleOf(const SharedState& state, const ListedItem& item) {
    if (!item.Article)
        return {};
    if (state.DefiniteArticles)
        return "the ";
    return beginsWithVowel(item.Name) ? "an " : "a ";
}

} // namespace

std::vector<ListedItem> ItemsListedInRoom(EngineContext& ctx, int room) {
    // The room is read whole before the names are built: naming reads other tables.
    const std::vector<StandingItem> standing = ItemsStandingInRoom(ctx.Data, room);
    std::vector<ListedItem> items;
    for (const StandingItem& entry : standing) {
        const ItemRef item = entry.item;
        if (item.kind == KindPerson && item.number <= PlayerNumber)
            continue;
        items.push_back({item, trimText(ItemName(ctx, item)), takesArticle(ctx.Data, item, room)});
    }
    return items;
}

std::string ItemLink(TListWhere where, ItemRef item, std::string_view name) {
    return "<a href=\"" + std::to_string(where) + ":" + std::to_string(item.kind) + ":" +
           std::to_string(item.number) + "\">" + std::string(name) + "</a>";
}

std::string ListItemsInSentence(const SharedState& state, const std::vector<ListedItem>& items,
                                bool html, TListWhere where) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ListedItem& item = items[i];
        if (i > 0)
            text += i + 1 == items.size() ? " and " : ", ";
        text += articleOf(state, item);
        text += html ? ItemLink(where, item.Item, item.Name) : item.Name;
    }
    return text;
}

} // namespace vesk
