// Verb handlers and verb words: the procedure of a verb for an item, and completing a typed
// verb prefix.
#include "dataset/TextCase.h"
#include "gamedb/Data.h"

#include <sqlite3.h>
#include <string>

namespace vesk {

namespace {

// The item's class handlers of the verb, the class with the highest number first; within one
// class a one-item handler (Null targets) comes first.
constexpr const char* classProgramSql =
    "SELECT v.ProgNum FROM i, v WHERE i.IType = :kind AND i.INum = :item AND v.IType = i.IType + 4 "
    "AND v.INum = i.ClNum AND v.VerbNum = :verb ORDER BY i.ClNum DESC, v.TargNum, v.TargType";

// Typable verb words that begin with the typed word, as the condition `begins` tests it, shortest
// first, then by verbID. The typed word is bound as a parameter, so no character of it can
// change the statement. A word longer (in bytes) than a verb word begins no such word; the CASE
// keeps `begins` from being tried at all.
std::string completeVerbSql(const char* begins) {
    return std::string("SELECT Verb, length(Verb) AS vlength, verbID, parentVerb FROM ve "
                       "WHERE CASE WHEN length(CAST(:word AS BLOB)) > length(CAST(Verb AS BLOB)) "
                       "THEN 0 ELSE ") +
           begins + " END AND typable = TRUE ORDER BY vlength ASC, verbID ASC";
}

// The typed word as a LIKE pattern: "%" and "_" in it stand for any text and any one character.
constexpr const char* beginsAsPattern = "upper(Verb) LIKE (upper(:word) || '%')";

// For a word too long for a pattern (with its "%", more bytes than the connection takes in one):
// it is compared as plain text with the verb word's beginning, so that no typed word fails the
// statement.
constexpr const char* beginsAsText = "substr(upper(Verb), 1, length(upper(:word))) = upper(:word)";

// Whether the typed word, upper-cased and followed by "%", is longer than a LIKE pattern of
// the connection (none while the database is closed) may be.
bool tooLongForAPattern(sqlite3* db, const std::string& word) {
    if (db == nullptr)
        return false;
    const std::size_t longest =
        static_cast<std::size_t>(sqlite3_limit(db, SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1));
    return toUpperText(word).size() + 1 > longest;
}

} // namespace

int TSKELDM::FindVerbProgram(int verb, ItemRef item) {
    if (tblVerb.findKey({item.number, item.kind, verb, Value(), Value()}))
        return tblVerb.field("ProgNum").asInt();
    qryTemp.close();
    qryTemp.setSql(classProgramSql);
    qryTemp.setParam("kind", item.kind);
    qryTemp.setParam("item", item.number);
    qryTemp.setParam("verb", verb);
    qryTemp.open();
    int program = qryTemp.field(0).asInt(); // Null, and 0, when there is no row
    qryTemp.close();
    return program;
}

void TSKELDM::CompleteVerb(std::string& word, int& verb, int& verbID) {
    qryTemp.close();
    qryTemp.setSql(completeVerbSql(
        tooLongForAPattern(SkeletonDB.handle(), word) ? beginsAsText : beginsAsPattern));
    qryTemp.setParam("word", word);
    qryTemp.open();
    if (!qryTemp.isEmpty()) {
        int parent = qryTemp.field("parentVerb").asInt();
        verbID = qryTemp.field("verbID").asInt();
        verb = parent > 0 ? parent : verbID;
        word = qryTemp.field("Verb").asString();
    }
    qryTemp.close();
}

} // namespace vesk
