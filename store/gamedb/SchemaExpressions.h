#pragma once

#include "dataset/Database.h"

namespace vesk {

// Checks that a game database's schema holds no expression that the player would evaluate as
// it reads and changes rows: no index on an expression, no partial index (its WHERE clause), no
// generated column, no CHECK constraint, and no column default but a literal value. The bound
// on a statement's work counts a function call as one step whatever it costs
// (printf('%.*c', 300000000, x) makes a text of 300 MB), so such an expression could make every
// change of its table take seconds and hundreds of megabytes, or fill the disk. Throws
// DatabaseError naming the first one found.
void CheckSchemaHoldsNoExpressions(Database& db);

} // namespace vesk
