#pragma once

#include "gamedb/ItemKind.h"

#include <cstdint>
#include <optional>

namespace vesk {

struct EngineContext;
class TSKELDM;

// The VerbNum values of table v whose row (INum = item, IType = kind) holds a value or a
// per-item procedure in ProgNum instead of a verb handler.
enum TPseudoVerb : int {
    VerbActiveTask = 11,     // a procedure run at every end of turn; 0 none
    VerbAppearance = 12,     // -32767..32767; also the switch of the item's messages
    VerbState = 13,          // -32767..32767
    VerbProperties = 14,     // property bits
    VerbKnowledge = 15,      // knowledge bits (people)
    VerbAttitude = 16,       // -1 hostile, 0 neutral, 1 friendly (people)
    VerbActiveMessage = 17,  // a message shown after the room description; 0 none
    VerbEnterProcedure = 40, // a room's enter procedure; 0 none
    VerbLeaveProcedure = 41, // a room's leave procedure; 0 none
};

// The property bits (row 14) that the player itself uses. Other bits, and every knowledge bit,
// mean only what the game's procedures make of them.
enum TPropertyBit : int {
    BitVisited = 0,     // a room: visited; an item: examined or talked to
    BitDark = 1,        // a room: dark, it needs a light source
    BitLightSource = 1, // an object, scenery item or person: a light source
    BitSeen = 2,        // an item: revealed; only seen items can be named in typed commands
};

// The bits a property or knowledge value holds: 0 to 30 (a higher one would overflow 2^n).
inline constexpr int LowestItemBit = 0;
inline constexpr int HighestItemBit = 30;

// The kinds of naming row of table a (AType).
enum TNamingType : int {
    NamingAppearance = 1, // (item, kind, 1, value)
    NamingState = 2,      // (item, kind, 2, value)
    NamingProperty = 3,   // (0, kind, 3, bit)
    NamingKnowledge = 4,  // (0, 3, 4, bit)
};

// ----- Reading -----

// The ProgNum of the item's row for a pseudo-verb (an empty value reads 0); empty when the
// item has no such row. Leaves tblVerb on the row found, so that a caller can edit it at once.
std::optional<int> ReadItemData(TSKELDM& dm, ItemRef item, TPseudoVerb verb);

// The item's appearance (row 12): 0 when it has no row or the value lies outside
// -32767..32767.
int GetAppearance(TSKELDM& dm, ItemRef item);

// The item's state (row 13), read as the appearance is.
int GetState(TSKELDM& dm, ItemRef item);

// Base multiplied by itself exponent times: 1 for an exponent of 0 or less. The product wraps
// around in 64 bits rather than overflowing.
std::int64_t IntPower(std::int64_t base, int exponent);

// Whether bit `bit` of the item's property value (row 14) is set; false without a row and for a
// bit outside 0..30.
bool HasProperty(TSKELDM& dm, ItemRef item, int bit);

// Whether knowledge bit `bit` of person `person` (row 15 of kind 3) is set; as HasProperty.
bool HasKnowledge(TSKELDM& dm, int person, int bit);

// Sets (on) or clears bit `bit` in the item's row for a bit-holding pseudo-verb (14 or 15)
// when the row exists; a bit already as asked leaves the value as it is. No naming row is
// needed and no row is added: the engine's own marks (seen, visited) use it directly. True when
// the row exists and the bit lies within 0..30. Database errors propagate; a failed post leaves
// the row.
bool WriteItemBit(TSKELDM& dm, ItemRef item, TPseudoVerb verb, int bit, bool on);

// Writes a value into ProgNum of the item's row for a pseudo-verb, found again by key right
// before the write; false, and nothing written, without a row (none is added). The value is
// written as given: callers keep it within what the row may hold. Database errors propagate;
// a failed post leaves the row.
bool WriteItemData(TSKELDM& dm, ItemRef item, TPseudoVerb verb, int value);

// ----- Changing: each does nothing, silently, unless table a names the value or bit -----

// Sets the item's appearance (row 12) to a value within -32767..32767 that has its naming row
// (item, kind, 1, value), when the item has a row 12 (none is added). Then rebuilds the item's
// row in kw with ItemName (names follow the appearance), sets refresh flag 3 for an item carried
// (in room 1, containers included), else flag 2 for one in the current room, flag 0 for the
// current room itself; and, while the conversation window shows this person as its partner,
// renames the partner on its speaker panel. Database errors propagate.
void SetAppearance(EngineContext& ctx, ItemRef item, int value);

// Sets the item's state (row 13) as SetAppearance sets the appearance, with the naming row
// (item, kind, 2, value); nothing else changes.
void SetState(EngineContext& ctx, ItemRef item, int value);

// Sets or clears property bit `bit` (0..30) of the item when its kind's naming row
// (0, kind, 3, bit) and the item's row 14 exist. For bit 1 (dark, light source) the refresh
// flags are set as SetAppearance sets them.
void SetProperty(EngineContext& ctx, ItemRef item, int bit, bool on);

// Sets or clears knowledge bit `bit` (0..30) of a person when the naming row (0, 3, 4, bit)
// and the person's row 15 exist; no refresh.
void SetKnowledge(EngineContext& ctx, int person, int bit, bool on);

} // namespace vesk
