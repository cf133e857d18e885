#pragma once

#include "gamedb/Data.h"

namespace vesk {

// Brings the rows of an opened game up to what the player relies on, in one transaction:
// creates the schema's indexes that the game lacks (games and saved positions made before
// vVerbIndex, kwItemIndex and iClassIndex; table kw must exist), adds the verb words 42 Wait, 68
// Place, 69 Put and 70 Press and the settings rows -98 and -99 of gv where they are missing, names
// verbs 54 and 55 Push and Pull, changes the default style's font "MS Sans Serif" to "Arial" and
// the room property name "Searched" to "Visited" (exact texts only), and gives verbs 42 and 63 to
// 67 the conjunction "With". Rows that are there already stay as they are otherwise. Running it a
// second time changes nothing.
void UpgradeGameRows(TSKELDM& dm);

} // namespace vesk
