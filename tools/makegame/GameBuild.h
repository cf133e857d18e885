#pragma once

#include <filesystem>
#include <vector>

namespace vesk {

// Builds a game database from SQL scripts, as the sample game and the tests' fixture games are
// made: creates the game's tables from the schema (store/gamedb/GameSchema), then runs the
// scripts in order, all in one transaction. The item-name table is left to the player, which
// builds it when it opens the game.
// Throws std::runtime_error when the file exists already (it is left alone), or naming the
// script that cannot be read or fails, with the database's error; a failure leaves no file.
void BuildGameDatabase(const std::filesystem::path& file,
                       const std::vector<std::filesystem::path>& scripts);

} // namespace vesk
