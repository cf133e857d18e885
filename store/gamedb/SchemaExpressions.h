#pragma once

#include "dataset/Database.h"

#include <string_view>

namespace vesk {

// Checks that a game database's schema holds no expression that the player would evaluate as
// it reads and changes rows: no index on an expression, no partial index (its WHERE clause), no
// generated column, no CHECK constraint, and no column default but a literal value. The bound
// on a statement's work counts a function call as one step whatever it costs
// (printf('%.*c', 300000000, x) makes a text of 300 MB), so such an expression could make every
// change of its table take seconds and hundreds of megabytes, or fill the disk. Throws
// DatabaseError naming the first one found.
void CheckSchemaHoldsNoExpressions(Database& db);

// Whether the SQL text holds the keyword (ASCII letters, matched in any case) as a word of its
// own, outside string literals, quoted names and comments.
bool SqlHoldsKeyword(std::string_view sql, std::string_view keyword);

// Whether a column default, as the database engine gives it (pragma table_info's dflt_value),
// is one literal value: a number, a text or blob literal, NULL, TRUE, FALSE or one of
// CURRENT_TIME, CURRENT_DATE and CURRENT_TIMESTAMP.
bool IsLiteralDefault(std::string_view text);

} // namespace vesk
