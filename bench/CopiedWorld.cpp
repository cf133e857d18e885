#include "CopiedWorld.h"

#include "commands/ItemWords.h"
#include "dataset/Database.h"
#include "world/ItemData.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::bench {

namespace {

// A number of a room, procedure or message in copy n of the world (the columns n and the
// strides come from the temporary tables copies and stride). Rooms 1 (carried) and 2 (limbo)
// and the numbers 0 and below (none) are the same in every copy, except that an item carried
// at the start goes to limbo in the copies.
std::string room(const std::string& column) {
    return "(CASE WHEN " + column + " > 2 THEN " + column + " + n * room ELSE " + column + " END)";
}
std::string placedIn(const std::string& column) {
    return "(CASE WHEN " + column + " = 1 THEN 2 ELSE " + room(column) + " END)";
}
std::string procedure(const std::string& column) {
    return "(CASE WHEN " + column + " > 0 THEN " + column + " + n * procedure ELSE " + column +
           " END)";
}
std::string message(const std::string& column) {
    return "(CASE WHEN " + column + " > 0 THEN " + column + " + n * message ELSE " + column +
           " END)";
}
// An item of a kind (1 object, 2 scenery, 3 person, 4 room); the player stays the player.
std::string item(const std::string& number, const std::string& kind) {
    return "(CASE " + kind + " WHEN 1 THEN " + number + " + n * object WHEN 2 THEN " + number +
           " + n * scenery WHEN 3 THEN (CASE WHEN " + number + " > 1 THEN " + number +
           " + n * person ELSE " + number + " END) WHEN 4 THEN " + room(number) + " ELSE " +
           number + " END)";
}
// The items of a table that a copy has: objects, scenery, people but the player, rooms above
// limbo.
std::string copiedItem(const std::string& number, const std::string& kind) {
    return "(" + kind + " IN (1, 2) OR (" + kind + " = 3 AND " + number + " > 1) OR (" + kind +
           " = 4 AND " + number + " > 2))";
}

// The value column of a v row: a procedure, a message (the active message) or a plain value
// (appearance, state, property and knowledge bits, attitude).
std::string handlerValue() {
    const std::string values = std::to_string(VerbAppearance) + ", " + std::to_string(VerbState) +
                               ", " + std::to_string(VerbProperties) + ", " +
                               std::to_string(VerbKnowledge) + ", " + std::to_string(VerbAttitude);
    return "(CASE WHEN VerbNum IN (" + values +
           ") THEN ProgNum WHEN VerbNum = " + std::to_string(VerbActiveMessage) + " THEN " +
           message("ProgNum") + " ELSE " + procedure("ProgNum") + " END)";
}

std::string copyScript(int copies) {
    const std::string from = " FROM copies, stride, ";
    std::string sql =
        "CREATE TEMP TABLE copies AS WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
        "FROM k WHERE n < " +
        std::to_string(copies) +
        ") SELECT n FROM k;\n"
        "CREATE TEMP TABLE stride AS SELECT (SELECT coalesce(max(RNum), 0) FROM r) AS room, "
        "(SELECT coalesce(max(ONum), 0) FROM o) AS object, "
        "(SELECT coalesce(max(SNum), 0) FROM s) AS scenery, "
        "(SELECT coalesce(max(PNum), 0) FROM pp) AS person, "
        "(SELECT coalesce(max(MsgNum), 0) FROM m) AS message, "
        "(SELECT coalesce(max(GNum), 0) FROM ph) AS procedure, "
        "(SELECT coalesce(max(MCol), 0) FROM r) AS columns;\n";
    // Rooms beside the game's own on its map levels; the whole map and each level grow as wide.
    sql += "INSERT INTO r SELECT " + room("RNum") + ", " + message("RDescMsg") + ", " +
           message("RDarkMsg") +
           ", RImage, RStatus, RDrawType, MLevel, "
           "CASE WHEN MLevel > 0 THEN MCol + n * columns ELSE MCol END, MRow, MName, " +
           room("MParent") + ", MDrawType, MDesc1, MDesc2, MDesc3, " + message("MRptMsg") +
           ", MRptApp" + from + "r WHERE RNum > 2;\n";
    sql += "UPDATE r SET MCol = (SELECT columns FROM stride) * " + std::to_string(copies + 1) +
           " WHERE RNum <= 0;\n";
    sql += "INSERT INTO x SELECT " + room("RNum") + ", XNum, " + room("XDest") +
           ", XStatus, XType, XVis, XClass, " + procedure("XPgmLook") + ", " +
           procedure("XPgmMove") + ", " + procedure("XPgmThrow") + from + "x WHERE RNum > 2;\n";
    sql += "INSERT INTO o SELECT ONum + n * object, ODesc, " + placedIn("ORm") + ", " +
           message("OListMsg") + ", OArticle, OWeight, " + room("OContainer") + ", oDefaultVerb" +
           from + "o;\n";
    sql += "INSERT INTO s SELECT SNum + n * scenery, SDesc, " + placedIn("SRm") + ", " +
           message("SListMsg") + ", " + room("SContainer") +
           ", SArticle, SFlags, SShown, SDefaultVerb, SWeight" + from + "s;\n";
    sql += "INSERT INTO pp SELECT PNum + n * person, PDesc, " + placedIn("PRm") + ", " +
           message("PListMsg") + ", PArticle, PWeight, " + room("PContainer") + ", PLastDir, " +
           room("PPrevRm") + ", " + room("PPreRm") + ", pDefaultVerb" + from +
           "pp WHERE PNum > 1;\n";
    sql += "INSERT INTO m SELECT MsgNum + n * message, MsgText, ForcePara, Truncate, MsgNote";
    for (int i = 0; i < 10; ++i)
        sql += ", " + message("switch" + std::to_string(i));
    sql += from + "m WHERE MsgNum > 0;\n";
    sql += "INSERT INTO ph SELECT GNum + n * procedure, GType, GText" + from + "ph;\n";
    sql += "INSERT INTO p SELECT GNum + n * procedure, GSeq, GLevel, GType, GOper, GFunc, "
           "GParam0, GParam1, GParam2, GParam3, GParam4, GParam5, GParent" +
           from + "p;\n";
    sql += "INSERT INTO v SELECT " + item("INum", "IType") + ", IType, VerbNum, " + handlerValue() +
           ", " + item("TargNum", "TargType") + ", TargType" + from + "v WHERE " +
           copiedItem("INum", "IType") + ";\n";
    sql += "INSERT INTO i SELECT " + item("INum", "IType") + ", IType, ClNum" + from + "i WHERE " +
           copiedItem("INum", "IType") + ";\n";
    // Names of the states and appearances of single items (types 1 and 2).
    sql += "INSERT INTO a SELECT " + item("ANum", "AClass") + ", AClass, AType, AValue, ADesc" +
           from + "a WHERE AType IN (1, 2) AND " + copiedItem("ANum", "AClass") + ";\n";
    return sql;
}

// The bytes of the first UTF-8 character of a non-empty word.
std::size_t firstCharacter(std::string_view word) {
    std::size_t bytes = 1;
    while (bytes < word.size() && (static_cast<unsigned char>(word[bytes]) & 0xC0) == 0x80)
        ++bytes;
    return bytes;
}

// The words of a text with the copy's number after the first letter of each, from word `from`
// on (counted from 0) and leaving noise words when asked.
std::string markWords(const std::string& text, int copy, std::size_t from, bool keepNoise) {
    std::string marked;
    std::size_t index = 0;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        std::size_t end = text.find(' ', begin);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(begin, end - begin);
        if (index > 0 || begin > 0)
            marked += ' ';
        if (word.empty() || index < from || (keepNoise && IsNoiseWord(word))) {
            marked += word;
        } else {
            const std::size_t first = firstCharacter(word);
            marked += word.substr(0, first) + std::to_string(copy) + word.substr(first);
        }
        ++index;
        begin = end + 1;
    }
    return marked;
}

// Gives every copied item's list message the copy's own words.
void markCopiedNames(Database& db) {
    struct Name {
        long long message;
        int copy;
        std::string text;
    };
    std::vector<Name> names;
    Statement& read =
        db.statement("SELECT DISTINCT m.MsgNum, copies.n, m.MsgText FROM m, copies, stride, ("
                     "SELECT OListMsg AS list FROM o UNION SELECT SListMsg FROM s "
                     "UNION SELECT PListMsg FROM pp WHERE PNum > 1) AS lists "
                     "WHERE list > 0 AND list <= stride.message AND m.MsgNum = list + copies.n * "
                     "stride.message");
    while (read.step())
        names.push_back({read.columnInt64(0), static_cast<int>(read.columnInt64(1)),
                         read.column(2).asString()});
    read.reset();
    for (const Name& name : names)
        db.run("UPDATE m SET MsgText = ?1 WHERE MsgNum = ?2",
               {Value(markWords(name.text, name.copy, 0, false)), Value(name.message)});
}

} // namespace

WorldStrides CopyWorld(Database& db, int copies) {
    Transaction transaction(db);
    db.execScript(copyScript(copies));
    markCopiedNames(db);
    Statement& strides =
        db.statement("SELECT room, object, scenery, person, message, procedure FROM stride");
    strides.step();
    WorldStrides result{
        static_cast<int>(strides.columnInt64(0)), static_cast<int>(strides.columnInt64(1)),
        static_cast<int>(strides.columnInt64(2)), static_cast<int>(strides.columnInt64(3)),
        static_cast<int>(strides.columnInt64(4)), static_cast<int>(strides.columnInt64(5))};
    strides.reset();
    transaction.commit();
    return result;
}

std::string CopyItemWords(const std::string& line, int copy) {
    return markWords(line, copy, 1, true);
}

} // namespace vesk::bench
