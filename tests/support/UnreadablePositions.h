#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vesk::fixture {

// A position file that will not load, and what is wrong with it.
struct UnreadablePosition {
    std::string what;
    std::filesystem::path file;
};

// Writes into `folder` positions of the cottage fixture game that a user may come upon and
// that will not load: one of zero bytes, one cut off halfway (a half-finished download), one
// whose game database is cut off halfway, and one whose database the game-file check refuses
// (it holds a trigger).
std::vector<UnreadablePosition> WriteUnreadablePositions(const std::filesystem::path& folder);

} // namespace vesk::fixture
