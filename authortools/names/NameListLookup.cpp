/*
 * Finds a shared name list by number through NameListPlaces, whose entries pair a list number with
 * a pointer to the SharedState member that holds the list. Both nameList overloads share placeOf,
 * and the finders scan linearly, returning the first matching index or -1.
 */
#include "names/NameListLookup.h"

#include "SharedState.h"

#include <algorithm>

namespace vesk {

namespace {

NameList SharedState::*placeOf(int list) {
    for (const NameListPlace& place : NameListPlaces)
        if (place.Number == list)
            return place.List;
    return nullptr;
}

int indexWhere(const NameList& names, auto matches) {
    auto found = std::find_if(names.begin(), names.end(), matches);
    // -1 covers an empty list as well as a list with no match.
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
