#pragma once

#include "gamedb/ItemKind.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vesk {

struct EngineContext;

// An item that typed words name, and its name as kw holds it.
struct ItemMatch {
    ItemRef Item;
    std::string Name;
    bool operator==(const ItemMatch&) const = default;
};

// Whether the word is one of the eight noise words ("on", "the", "from", "in", "with", "a",
// "to", "at"), compared exactly, with case: a typed "AT" is no noise word.
bool IsNoiseWord(std::string_view word);

// Whether the player can reach the item: it is carried (in room 1, inside containers too) or,
// while RoomLit is RoomIsLit, in the current room (containers included). Database errors propagate.
bool IsItemReachable(EngineContext& ctx, ItemRef item);

// The seen item (property bit 2) whose kw name holds the words in order, each after the one
// before, compared without case (Latin-1 letters folded). Only names at least as long as the
// words together (in characters) are read, shortest first (kw's index order). Reachable items
// come before unreachable ones; among them the item whose name holds the first word earliest;
// on equal positions the first in index order. A reachable item whose name begins with the
// first word ends the search. Empty for no words, a lone noise word, or no such item.
// Database errors propagate.
std::optional<ItemMatch> MatchItemWords(EngineContext& ctx, const std::vector<std::string>& words);

} // namespace vesk
