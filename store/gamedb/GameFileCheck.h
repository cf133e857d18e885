#pragma once

#include "dataset/Database.h"

namespace vesk {

// Checks a game database before the player uses it, since the file comes from outside: it
// passes the database engine's quick check, holds tables and indexes only (no trigger, no
// view), holds no expression the player would evaluate (CheckSchemaHoldsNoExpressions), no
// table with a column named as the rowid (NamesTheRowid), and every table the player
// reads is there with the columns it reads, none of whose values is larger than
// LargestValueBytes. In the tables whose rows are read or appended by column position (c, gv,
// ve, s, v, m and kw) those columns must stand at their fixed positions; the columns the player
// never reads need only hold their place there. Table kw is checked when it exists. Throws
// DatabaseError naming the first fault.
void CheckGameDatabase(Database& db);

} // namespace vesk
