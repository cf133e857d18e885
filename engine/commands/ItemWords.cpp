#include "commands/ItemWords.h"

#include "EngineContext.h"
#include "dataset/TextCase.h"
#include "gamedb/Data.h"
#include "gamedb/ItemKind.h"
#include "world/ItemData.h"
#include "world/Location.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace vesk {

namespace {

constexpr std::array<std::string_view, 8> noiseWords{"on",   "the", "from", "in",
                                                     "with", "a",   "to",   "at"};

// Above every position of a word in a kw name (names hold at most 50 characters).
constexpr int NoPosition = 10000;

// The 1-based character position of the first word in the name when every word is found in it
// in order, each after the end of the one before; empty when a word is missing or the first
// word lies at dropFrom or later. Name and words are upper-cased already.
std::optional<int> wordsPosition(std::string_view name, const std::vector<std::string>& words,
                                 int dropFrom) {
    std::size_t rest = 0;
    int first = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::size_t found = name.find(words[i], rest);
        if (found == std::string_view::npos)
            return std::nullopt;
        if (i == 0) {
            first = static_cast<int>(characterCount(name.substr(0, found))) + 1;
            if (first >= dropFrom)
                return std::nullopt;
        }
        rest = found + words[i].size();
    }
    return first;
}

} // namespace

bool IsNoiseWord(std::string_view word) {
    return std::find(noiseWords.begin(), noiseWords.end(), word) != noiseWords.end();
}

bool IsItemReachable(EngineContext& ctx, ItemRef item) {
    return IsItemInRoom(ctx, item, CarriedRoom) ||
           (ctx.State.RoomLit == RoomIsLit && IsItemInRoom(ctx, item, ctx.State.CurrentRoom));
}

std::optional<ItemMatch> MatchItemWords(EngineContext& ctx, const std::vector<std::string>& words) {
    if (words.empty() || (words.size() == 1 && IsNoiseWord(words.front())))
        return std::nullopt;
    std::vector<std::string> wanted;
    std::size_t letters = 0;
    for (const std::string& word : words) {
        wanted.push_back(toUpperText(word));
        letters += characterCount(word);
    }

    std::optional<ItemMatch> best;
    int bestPosition = NoPosition;
    bool reachableFound = false;
    // A name without the first word cannot match, so the search reads only those that hold it,
    // however many items the world has.
    for (const IndexedItemName& row :
         ctx.Data.ItemNameWords.NamesHolding(wanted.front(), static_cast<long long>(letters))) {
        const std::optional<int> position =
            wordsPosition(row.UpperName, wanted, reachableFound ? bestPosition : NoPosition);
        if (!position)
            continue;
        ItemMatch item{row.Item, row.Name};
        if (!HasProperty(ctx.Data, item.Item, BitSeen))
            continue;
        if (IsItemReachable(ctx, item.Item)) {
            if (!reachableFound) {
                reachableFound = true;
                bestPosition = NoPosition;
            }
            if (*position < bestPosition) {
                bestPosition = *position;
                best = std::move(item);
            }
            if (bestPosition == 1)
                break;
        } else if (!reachableFound && *position < bestPosition) {
            bestPosition = *position;
            best = std::move(item);
        }
    }
    return best;
}

} // namespace vesk
