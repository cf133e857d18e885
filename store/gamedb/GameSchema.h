#pragma once

#include "dataset/Database.h"
#include "dataset/TableDefinition.h"

#include <string>
#include <string_view>
#include <vector>

namespace vesk {

// The schema of the game database, kept in this one place: every table with its columns in
// their fixed order, its key index (the first index of each definition: the fields the player
// searches by, in index order) and a few further indexes for the room and map searches.
//
// The 22 tables written by the authoring program come first, in the order in which the game
// is opened; the item-name table `kw` is created and filled by the player itself.

// The 22 tables of a game, in opening order: o, s, pp, m, r, t, vc, vh, ph, a, x, v, ve, p,
// c, gv, i, cl, im, re, st, so.
const std::vector<TableDefinition>& GameTableDefinitions();

// The item-name table `kw`: ItemName (text of 50 characters, required), ItemNameLength,
// ItemNumber, ItemType, BaseMessageNumber, Article; index kwIndex on ItemNameLength, and
// kwItemIndex on ItemType, ItemNumber, ItemNameLength.
const TableDefinition& ItemNamesTableDefinition();

// The definition of one table by its name (any of the 23); throws DatabaseError when unknown.
const TableDefinition& GameTableDefinition(std::string_view tableName);

// The fields of a table's key index, in index order.
std::vector<std::string> KeyFields(const TableDefinition& definition);
std::vector<std::string> KeyFields(std::string_view tableName);

// Creates the 22 tables of a game, with their indexes, in an empty database. Used where a
// game database is built from scratch (fixture games, tools); `kw` is not created here.
void CreateGameTables(Database& db);

} // namespace vesk
