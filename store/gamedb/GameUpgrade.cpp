#include "gamedb/GameUpgrade.h"

#include "gamedb/GameSchema.h"
#include "gamedb/GameStatements.h"

namespace vesk {

namespace {

struct VerbWord {
    int verbID;
    const char* verb;
    int parentVerb;
    const char* conjunct;
};

// Verb words that games from older versions of the authoring program may lack.
constexpr VerbWord addedVerbWords[] = {
    {42, "Wait", 0, "Null"},
    {68, "Place", 0, "On"},
    {69, "Put", 68, "On"},
    {70, "Press", 54, "With"},
};

// Settings rows of gv: -98 first-person narration, -99 definite articles.
constexpr int addedSettingsRows[] = {-98, -99};

void addMissingVerbWords(Table& ve) {
    for (const VerbWord& word : addedVerbWords)
        if (!ve.findKey({word.verbID}))
            // verbID, Verb, parentVerb, Conjunct, the unread flag, typable, DefaultVerb
            ve.appendRecord(
                {word.verbID, word.verb, word.parentVerb, word.conjunct, false, true, 0});
}

void addMissingSettingsRows(Table& gv) {
    for (int row : addedSettingsRows)
        if (!gv.findKey({row}))
            gv.appendRecord({row, 0, ""});
}

void renameVerb(Table& ve, int verbID, const char* word) {
    if (!ve.findKey({verbID}))
        return;
    ve.edit();
    ve.setField("Verb", word);
    ve.post();
}

// Replaces the text of a field on the row with this key, when it is exactly the old text.
void replaceExactText(Table& table, const std::vector<Value>& key, const char* field,
                      const char* oldText, const char* newText) {
    if (!table.findKey(key) || table.field(field) != Value(oldText))
        return;
    table.edit();
    table.setField(field, newText);
    table.post();
}

} // namespace

void UpgradeGameRows(TSKELDM& dm) {
    Transaction transaction(dm.SkeletonDB);
    // Indexes that this version's schema has and a game made before it may lack.
    for (const TableDefinition& table : GameTableDefinitions())
        dm.SkeletonDB.execScript(createMissingIndexesSql(table));
    dm.SkeletonDB.execScript(createMissingIndexesSql(ItemNamesTableDefinition()));
    addMissingVerbWords(dm.tblVerbWords);
    addMissingSettingsRows(dm.tblGV);
    renameVerb(dm.tblVerbWords, 54, "Push");
    renameVerb(dm.tblVerbWords, 55, "Pull");
    // The default style, row 0.
    replaceExactText(dm.tblStyles, {0}, "Font", "MS Sans Serif", "Arial");
    // The name of room property bit 0: row (ANum 0, AClass 4, AType 3, AValue 0).
    replaceExactText(dm.tblAtts, {0, 4, 3, 0}, "ADesc", "Searched", "Visited");
    SetWithConjunctions(dm);
    transaction.commit();
}

} // namespace vesk
