#pragma once

namespace vesk::sql {

// The fixed queries of the data module. Ties that the queries' own order leaves open are
// broken by the next key column, so that every result has one order.

// The choices of one conversation layer, in display order.
inline constexpr const char* Choices =
    "SELECT VNum, VLayer, VChoice, VSeq, VCMsg, VCActive FROM vc "
    "WHERE VNum = :VNum AND VLayer = :VLayer ORDER BY VSeq, VChoice";

// The layers of one conversation, the header row (layer 0) included.
inline constexpr const char* Layers = "SELECT * FROM vh WHERE VNum = :VNum ORDER BY VLayer";

// The header row of every conversation.
inline constexpr const char* ConversationHeaders =
    "SELECT * FROM vh WHERE VLayer = 0 ORDER BY VNum";

// The active choices of one conversation layer, in display order.
inline constexpr const char* ActiveChoices =
    "SELECT * FROM vc WHERE VNum = :VNum AND VLayer = :VLayer "
    "AND VCActive = TRUE ORDER BY VSeq, VChoice";

// Every active-task row (pseudo-verb 11).
inline constexpr const char* Tasks =
    "SELECT INum, IType, ProgNum FROM v WHERE VerbNum = 11 ORDER BY IType, ProgNum, INum";

// The rooms of one map level that have been drawn.
inline constexpr const char* AllVisibleByLevel =
    "SELECT * FROM r WHERE MLevel = :MLevel AND RNum > 0 AND RDrawType > 0 ORDER BY RNum";

// Every object, scenery item and person. UNION drops repeated rows, so a scenery item standing
// in several rooms is listed once.
inline constexpr const char* ItemList =
    "SELECT * FROM ("
    "SELECT 1 AS itype, ONum AS inum, OListMsg AS imsg, OArticle AS iarticle FROM o "
    "UNION "
    "SELECT 2 AS itype, SNum AS inum, SListMsg AS imsg, SArticle AS iarticle FROM s "
    "UNION "
    "SELECT 3 AS itype, PNum AS inum, PListMsg AS imsg, PArticle AS iarticle FROM pp"
    ") AS numbers ORDER BY itype, inum, imsg, iarticle";

// The procedures of a verb on a subject and a target reached through their classes (class rows
// carry the kind + 4): t = 1 the subject itself with a class of the target, t = 2 a class of
// the subject with the target itself, t = 3 a class of each.
inline constexpr const char* FindItemClassVerbs =
    "SELECT * FROM ("
    "SELECT 3 AS t, ProgNum AS prognum FROM v, "
    "(SELECT ClNum AS sclnum, IType + 4 AS sitype FROM i WHERE INum = :item1 AND IType = :itype1) "
    "AS subjClasses, "
    "(SELECT ClNum AS tclnum, IType + 4 AS titype FROM i WHERE INum = :item2 AND IType = :itype2) "
    "AS targClasses "
    "WHERE VerbNum = :verb AND v.INum = sclnum AND v.IType = sitype AND v.TargNum = tclnum AND "
    "v.TargType = titype "
    "UNION "
    "SELECT 2 AS t, ProgNum AS prognum FROM v, "
    "(SELECT ClNum AS sclnum, IType + 4 AS sitype FROM i WHERE INum = :item1 AND IType = :itype1) "
    "AS subjClasses "
    "WHERE VerbNum = :verb AND v.INum = sclnum AND v.IType = sitype AND v.TargNum = :item2 "
    "AND v.TargType = :itype2 "
    "UNION "
    "SELECT 1 AS t, ProgNum AS prognum FROM v, "
    "(SELECT ClNum AS tclnum, IType + 4 AS titype FROM i WHERE INum = :item2 AND IType = :itype2) "
    "AS targClasses "
    "WHERE VerbNum = :verb AND v.INum = :item1 AND v.IType = :itype1 AND v.TargNum = tclnum "
    "AND v.TargType = titype"
    ") ORDER BY t ASC, prognum ASC";

} // namespace vesk::sql
