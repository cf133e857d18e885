#pragma once

#include "StateTypes.h"
#include "gamedb/GameStatements.h"
#include "procedures/Context.h"

#include <optional>

namespace vesk {

struct EngineContext;

// The parameter value by which most checks ask the affirmative question ("is", "has",
// "exists", "was"); any other value asks the negative one.
inline constexpr int AffirmativeQuestion = 1;

// The answer to a yes-or-no check: the fact itself for the affirmative question, else its
// negation.
constexpr bool Answer(bool fact, int question) {
    return question == AffirmativeQuestion ? fact : !fact;
}

// The forms of the right-hand value of the comparing checks.
enum TCheckValueForm : int {
    CheckValueConstant = 1,      // the operand itself
    CheckValueGlobal = 2,        // the value of global variable `operand`
    CheckValueCarriedWeight = 3, // the weight the player carries (the strength check only)
};

// The right-hand value of a comparing check: the operand itself, or the value of global
// variable `operand`; 0 for any other form. Database errors propagate.
int ReadCheckValue(EngineContext& ctx, int form, int operand);

// The forms of the room that the person and path checks compare with.
enum TCheckRoomForm : int {
    CheckRoomConstant = 1, // the operand is the room
    CheckRoomContext = 2,  // the context's ActionRoom when the operand is 1, else PersonRoom
    CheckRoomGlobal = 3,   // the room whose number global variable `operand` holds
};

// The room that a room form names; 0 for any other form. Database errors propagate.
int ReadCheckRoom(EngineContext& ctx, int form, int operand);

// The item that a check's parameter pair names (the kind in parameter `index`, the number in
// the one before), resolved through the procedure context at this offset; empty when it is a
// context reference that names no slot, which makes every check False.
std::optional<ItemRef> ResolveCheckItem(const SharedState& state, const TEvalObj& step, int index,
                                        TRefOffset offset);

} // namespace vesk
