#pragma once

#include <string>
#include <vector>

namespace vesk {
class Database;
class Value;
} // namespace vesk

namespace vesk::fixture {

// A value as the row texts show it, its type kept: NULL, a text in quotes, a number as written,
// a blob by its size; so NULL, '' and 1, '1' read differently.
std::string ValueText(const Value& value);

// Every row of these tables as a text "table|value|value|...", table by table in the order
// given and each table's rows in rowid order.
std::vector<std::string> RowTexts(Database& db, const std::vector<std::string>& tables);

// Every row of a game database (the game's tables, and kw when it has one) as RowTexts gives
// them.
std::vector<std::string> GameRowTexts(Database& db);

} // namespace vesk::fixture
