#include "names/NameListLookup.h"

#include "SharedState.h"

#include <algorithm>
#include <iterator>

namespace vesk {

namespace {

// Where each numbered list lives in the shared state.
struct ListPlace {
    int number;
    NameList SharedState::*list;
};

constexpr ListPlace ListPlaces[] = {
    {ObjectNamesList, &SharedState::ObjectNames},
    {SceneryNamesList, &SharedState::SceneryNames},
    {PeopleNamesList, &SharedState::PeopleNames},
    {RoomNamesList, &SharedState::RoomNames},
    {LevelNamesList, &SharedState::LevelNames},
    {ConversationNamesList, &SharedState::ConversationNames},
    {LayerNames1List, &SharedState::LayerNames1},
    {ChoiceNames1List, &SharedState::ChoiceNames1},
    {LayerNames2List, &SharedState::LayerNames2},
    {ChoiceNames2List, &SharedState::ChoiceNames2},
    {ClassNamesList, &SharedState::ClassNames},
};
static_assert(std::size(ListPlaces) == std::size(AllNameLists));

NameList SharedState::*placeOf(int list) {
    for (const ListPlace& place : ListPlaces)
        if (place.number == list)
            return place.list;
    return nullptr;
}

int indexWhere(const NameList& names, auto matches) {
    auto found = std::find_if(names.begin(), names.end(), matches);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

} // namespace

NameList* nameList(SharedState& state, int list) {
    NameList SharedState::*place = placeOf(list);
    return place ? &(state.*place) : nullptr;
}

const NameList* nameList(const SharedState& state, int list) {
    NameList SharedState::*place = placeOf(list);
    return place ? &(state.*place) : nullptr;
}

int FindInNameList(const SharedState& state, int list, int number) {
    const NameList* names = nameList(state, list);
    if (!names)
        return -1;
    return indexWhere(*names,
                      [number](const NameListEntry& entry) { return entry.Data.Number == number; });
}

int FindClassEntry(const SharedState& state, int number, int classType) {
    return indexWhere(state.ClassNames, [number, classType](const NameListEntry& entry) {
        return entry.Data.Number == number && entry.Data.Kind == classType;
    });
}

} // namespace vesk
