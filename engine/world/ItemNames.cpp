#include "world/ItemNames.h"

#include "EngineContext.h"
#include "gamedb/ItemKind.h"
#include "narrative/Messages.h"
#include "world/ItemData.h"

namespace vesk {

namespace {

// The table, key and list-message column of each kind that has a name, by kind - 1.
struct ListMessageColumn {
    TABSTable2 TSKELDM::*table;
    const char* column;
};
constexpr ListMessageColumn listMessageColumns[] = {{&TSKELDM::tblObj, "OListMsg"},
                                                    {&TSKELDM::tblScen, "SListMsg"},
                                                    {&TSKELDM::tblPeople, "PListMsg"},
                                                    {&TSKELDM::tblRooms, "RDescMsg"}};

// The item's list message; 0 for a missing row or an empty value. A scenery item's key search
// finds its first row.
int listMessage(TSKELDM& dm, ItemRef item) {
    const ListMessageColumn& column = listMessageColumns[item.kind - KindObject];
    TABSTable2& table = dm.*column.table;
    return table.findKey({item.number}) ? table.field(column.column).asInt() : 0;
}

std::string numberedName(ItemRef item) {
    return "[" + std::string(SharedState::KindNames[static_cast<std::size_t>(item.kind)]) + " " +
           std::to_string(item.number) + "]";
}

std::string nameOf(EngineContext& ctx, ItemRef item) {
    if (item.kind < KindObject || item.kind > KindRoom)
        return {};
    const int message = listMessage(ctx.Data, item);
    if (message > 0) {
        BuildMessage(ctx, true, message, GetAppearance(ctx.Data, item));
        return ctx.State.MessageText.empty() ? numberedName(item) : ctx.State.MessageText;
    }
    return item.kind == KindPerson ? "<Yourself>" : numberedName(item);
}

} // namespace

std::string ItemName(EngineContext& ctx, ItemRef item) {
    std::string name = nameOf(ctx, item);
    ctx.State.MessageText = name;
    return name;
}

ItemNamer EngineItemNamer(EngineContext& ctx) {
    return [ctx](ItemRef item) mutable { return ItemName(ctx, item); };
}

void InstallItemNamer(EngineContext& ctx) {
    ctx.Data.Namer = EngineItemNamer(ctx);
}

} // namespace vesk
