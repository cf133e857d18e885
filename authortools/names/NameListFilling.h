#pragma once

namespace vesk {

struct EngineContext;

// Refills one shared name list from the game database, in testing mode only:
// - with TestingMode on, lists 1 to 6 and 15 are emptied and filled again (lists 1 to 6 sorted
//   by name, LessAsciiNoCase, equal names in key order; list 15 in key order); any other
//   number does nothing;
// - with TestingMode off, list 1 to 10 or 15 is emptied and nothing is filled, so that a game
//   set up without testing mode keeps no names of the game before it.
// Throws DatabaseError when the game's tables cannot be read; the list is then left empty.
void FillNameList(EngineContext& ctx, int list);

// Refills the layer and choice lists of one parameter slot (slot 1: lists 7 and 8; any other
// slot: lists 9 and 10) for conversation `conversation` and its layer `layer`: the layers
// ("INTRO" for the header row, else "LAYER " + number) and the choices of the layer in display
// order, active or not, each named by the first 30 characters of its message built with
// switch 0 on one line (no build and an empty name below message 1). MessageText and the
// builder's other results are left as they were. Throws DatabaseError as FillNameList does.
void FillConversationLists(EngineContext& ctx, int conversation, int layer, int slot);

} // namespace vesk
