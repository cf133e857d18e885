/*
 * Builds the data module, binding every table and query to the one SkeletonDB connection in the
 * constructor. The members then connect, open the datasets in a fixed order, cancel unposted
 * edits, close everything and disconnect. OpenDataSets calls Connect itself, while Disconnect
 * commits pending work before calling CloseDataSets and closing the database. RunSQL reuses
 * qryTemp for each statement it runs.
 */
#include "gamedb/Data.h"

#include "gamedb/FixedQueries.h"
#include "gamedb/GameSchema.h"

namespace vesk {

// Members are built in declaration order, so SkeletonDB exists before each dataset binds to it.
// LoopClasses only stores the reference to this module. openingOrder_ leaves out tblItemNames
// because table kw may be missing.
TSKELDM::TSKELDM()
    : tblPgmHdr(SkeletonDB, "ph", KeyFields("ph")), tblConvHdr(SkeletonDB, "vh", KeyFields("vh")),
      tblChoice(SkeletonDB, "vc", KeyFields("vc")), tblComment(SkeletonDB, "c", KeyFields("c")),
      tblAtts(SkeletonDB, "a", KeyFields("a")), tblMsg(SkeletonDB, "m", KeyFields("m")),
      tblResp(SkeletonDB, "t", KeyFields("t")), tblPeople(SkeletonDB, "pp", KeyFields("pp")),
      tblRooms(SkeletonDB, "r", KeyFields("r")), tblGV(SkeletonDB, "gv", KeyFields("gv")),
      tblObj(SkeletonDB, "o", KeyFields("o")), tblScen(SkeletonDB, "s", KeyFields("s")),
      tblVerb(SkeletonDB, "v", KeyFields("v")), tblExits(SkeletonDB, "x", KeyFields("x")),
      tblProg(SkeletonDB, "p", KeyFields("p")), tblInClass(SkeletonDB, "i", KeyFields("i")),
      tblClass(SkeletonDB, "cl", KeyFields("cl")), qryChoices(SkeletonDB, sql::Choices),
      qryLayers(SkeletonDB, sql::Layers), qryConvHdrs(SkeletonDB, sql::ConversationHeaders),
      qryActiveChoices(SkeletonDB, sql::ActiveChoices), qryTasks(SkeletonDB, sql::Tasks),
      qryAllVisibleByLevel(SkeletonDB, sql::AllVisibleByLevel), qryTemp(SkeletonDB),
      tblVerbWords(SkeletonDB, "ve", KeyFields("ve")),
      tblResponses(SkeletonDB, "re", KeyFields("re")), tblImages(SkeletonDB, "im", KeyFields("im")),
      tblStyles(SkeletonDB, "st", KeyFields("st")),
      qryFindItemClassVerbs(SkeletonDB, sql::FindItemClassVerbs),
      tblSound(SkeletonDB, "so", KeyFields("so")), qryItemList(SkeletonDB, sql::ItemList),
      tblItemNames(SkeletonDB, "kw", KeyFields("kw")), qryTemp2(SkeletonDB),
      ItemNameWords(SkeletonDB),
      LoopClasses(*this), openingOrder_{&tblObj,       &tblScen,  &tblPeople,  &tblMsg,
                                        &tblRooms,     &tblResp,  &tblChoice,  &tblConvHdr,
                                        &tblPgmHdr,    &tblAtts,  &tblExits,   &tblVerb,
                                        &tblVerbWords, &tblProg,  &tblComment, &tblGV,
                                        &tblInClass,   &tblClass, &tblImages,  &tblResponses,
                                        &tblStyles,    &tblSound} {}

void TSKELDM::Connect() {
    if (!SkeletonDB.isOpen())
        SkeletonDB.open(DatabaseFile);
}

void TSKELDM::Disconnect() {
    // Work under way in a transaction (the engine runs each command in one) belongs in the
    // file: closing would otherwise roll it back.
    if (SkeletonDB.inTransaction()) {
        try {
            SkeletonDB.commit();
        } catch (...) {
            try {
                SkeletonDB.rollback();
            } catch (...) {
            }
            throw;
        }
    }
    CloseDataSets();
    SkeletonDB.close();
}

void TSKELDM::OpenDataSets() {
    Connect();
    for (Table* table : openingOrder_)
        table->open();
    qryItemList.open();
    // kw is opened only when the database has that table; every other table is required.
    if (SkeletonDB.tableExists(tblItemNames.tableName()))
        tblItemNames.open();
}

void TSKELDM::CloseDataSets() {
    for (Table* table : openingOrder_)
        table->close();
    tblItemNames.close();
    for (Query* query :
         {&qryChoices, &qryLayers, &qryConvHdrs, &qryActiveChoices, &qryTasks,
          &qryAllVisibleByLevel, &qryTemp, &qryFindItemClassVerbs, &qryItemList, &qryTemp2})
        query->close();
}

void TSKELDM::CancelEdits() {
    const auto cancelUnposted = [](Table& table) {
        // Only tables in the Edit or Insert state are cancelled; tables in any other state are
        // left alone.
        if (table.state() == Table::State::Edit || table.state() == Table::State::Insert)
            table.cancel();
    };
    for (Table* table : openingOrder_)
        cancelUnposted(*table);
    cancelUnposted(tblItemNames);
}

void TSKELDM::RunSQL(const std::string& statement, const SqlParams& params) {
    // Closing first discards whatever the last statement left in qryTemp. Clearing the text
    // afterwards leaves no statement behind to be run again by accident.
    qryTemp.close();
    qryTemp.setSql(statement);
    for (const auto& [name, value] : params)
        qryTemp.setParam(name, value);
    qryTemp.execSql();
    qryTemp.clearSql();
}

} // namespace vesk
