// The item-name table kw: names of objects, scenery items and people as the player shows
// them, which the command parser matches typed words against.
#include "dataset/TextCase.h"
#include "gamedb/Data.h"
#include "gamedb/GameSchema.h"
#include "gamedb/ItemKind.h"

#include <optional>

namespace vesk {

namespace {

Value nameLength(const std::string& name) {
    return Value(static_cast<long long>(characterCount(name)));
}

} // namespace

// Picks the namer passed in, else the data module's Namer, else PlainItemName; the last captures
// this, so it must not outlive the data module.
ItemNamer TSKELDM::namerOrPlain(const ItemNamer& namer) {
    if (namer)
        return namer;
    if (Namer)
        return Namer;
    return [this](ItemRef item) { return PlainItemName(item); };
}

std::string TSKELDM::PlainItemName(ItemRef item) {
    const int number = item.number;
    Value message;
    // Class kinds, KindNone and 0 have no name and give the empty text.
    switch (item.kind) {
    case KindObject:
        message = tblObj.LocateLookup("ONum", {number}, "OListMsg").value();
        break;
    case KindScenery:
        message = tblScen.LocateLookup("SNum", {number}, "SListMsg").value();
        break;
    case KindPerson:
        message = tblPeople.LocateLookup("PNum", {number}, "PListMsg").value();
        break;
    case KindRoom:
        message = tblRooms.LocateLookup("RNum", {number}, "RDescMsg").value();
        break;
    default:
        return {};
    }
    // A list or description message of 0 or less, or one with no row in the message table, gives
    // the empty name, which RebuildItemNames skips.
    if (message.asInt() <= 0 || !tblMsg.findKey({message.asInt()}))
        return {};
    return tblMsg.field("MsgText").asString();
}

void TSKELDM::CreateItemNamesTable() {
    tblItemNames.create(ItemNamesTableDefinition());
}

void TSKELDM::RebuildItemNames(const ItemNamer& namer) {
    ItemNamer name = namerOrPlain(namer);
    qryItemList.open();
    // One transaction for the whole table: faster, and a failure leaves the old names.
    std::optional<Transaction> transaction;
    // Inside a caller's transaction the rows join it and only the caller commits; otherwise this
    // function opens and commits its own.
    if (!SkeletonDB.inTransaction())
        transaction.emplace(SkeletonDB);
    tblItemNames.close();
    tblItemNames.open();
    tblItemNames.emptyTable();
    for (qryItemList.first(); !qryItemList.eof(); qryItemList.next()) {
        const Value& number = qryItemList.field("inum");
        const Value& kind = qryItemList.field("itype");
        std::string itemName = trimText(name(ItemRef(number.asInt(), kind.asInt())));
        // Items whose name trims to empty get no kw row, so word searches never find them.
        if (itemName.empty())
            continue;
        tblItemNames.appendRecord({itemName, nameLength(itemName), number, kind,
                                   qryItemList.field("imsg"), qryItemList.field("iarticle")});
    }
    if (transaction)
        transaction->commit();
}

void TSKELDM::UpdateItemName(ItemRef item, const ItemNamer& namer) {
    // Only items that already have a kw row are renamed; one left out at rebuild stays out until
    // the next rebuild.
    if (!tblItemNames.locate("ItemType;ItemNumber", {item.kind, item.number}))
        return;
    std::string itemName = trimText(namerOrPlain(namer)(item));
    tblItemNames.edit();
    tblItemNames.setField("ItemName", itemName);
    // ItemNameLength counts characters of the trimmed name, the value that word searches compare
    // with the letters typed.
    tblItemNames.setField("ItemNameLength", nameLength(itemName));
    tblItemNames.post();
}

} // namespace vesk
