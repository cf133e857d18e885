#pragma once

#include "captions/CaptionSource.h"
#include "captions/StepCaptions.h"
#include "gamedb/ItemKind.h"
#include "procedures/Context.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vesk::captions {

// Which context slots an item parameter of kind 5 may name in a caption.
enum class ContextSlotsAllowed {
    All,             // subject, object, action room, person room
    SubjectOrObject, // subject and object only; other numbers add nothing
};

// The pieces that the captions of one family (checks or actions) are made of. Names missing
// from the game read as the family's invalid text ("Invalid Check : " or "Invalid Action : ")
// + "Missing " + what is missing.
class CaptionPhrases {
public:
    CaptionPhrases(CaptionSource& source, std::string_view invalidPrefix)
        : source_(source), invalid_(invalidPrefix) {}

    CaptionSource& source() { return source_; }

    // The family's invalid text + "Missing " + what.
    std::string missing(std::string_view what) const;
    // The name of an item parameter pair (number, kind) of kind 1 to 5 (name lists 1 to 5),
    // else missing + the kind's word (nothing for a kind outside 1 to 5).
    std::string named(ItemRef item);
    // item(a, b): for kind 5 the context phrase of slot `number`, else named(item).
    std::string item(ItemRef item, ContextSlotsAllowed allowed = ContextSlotsAllowed::All);
    // room(a): the name of a room, else missing "Room".
    std::string room(int number) { return named({number, KindRoom}); }
    // The name of entry `number` of name list `list`, else missing + what.
    std::string listed(int list, int number, std::string_view what);
    // A value name of table a between single quotes, else missing + what.
    std::string quotedValue(ItemRef item, int type, int value, std::string_view what);
    // A choice of a conversation's layer: "'" + the choice + "' in " + the layer + " of Conv '"
    // + the conversation + "'", each name missing as "Choice", "Layer" or "Conversation". The
    // lists of the first parameter slot are filled for the conversation and layer first.
    std::string choiceInConversation(int conversation, int layer, int choice);
    // The room an item parameter pair (number, kind) stands for, by `form`: 1 the item's name,
    // 2 to 4 "room of " + the name, 5 the room of context slot `number`, 6 "Room GV" + number;
    // another form adds nothing.
    std::string itemRoom(int form, ItemRef item);
    // A room by `form`: 1 room(room), 2 ctxroom(room), 3 "Room GV" + room; else nothing.
    std::string roomReference(int form, int room);

private:
    CaptionSource& source_;
    std::string_view invalid_;
};

// Value types of table a.
enum TValueType : int {
    AppearanceValue = 1,
    StateValue = 2,
    PropertyBit = 3,
    KnowledgeBit = 4,
};

constexpr auto SubjectOrObject = ContextSlotsAllowed::SubjectOrObject;

// A number in decimal.
std::string decimal(std::int64_t value);
// ctxroom(a): "Context Action Room" for 1, else "Context Person Room".
std::string_view contextRoom(int slot);
// op(a).
std::string_view compareOp(int op);
// gv(a): "GV" + the number.
std::string gv(int variable);
// dir(a): the word of direction 1 to 11.
std::string_view direction(int direction);
// The word of item kind 1 to 5 (5: a map level).
std::string_view kindWord(TItemKind kind);
// A time as hh:mm:ss, a part 0 to 9 with a leading "0".
std::string timeOfDay(int hours, int minutes, int seconds);
// start + " in Context Direction from " for the context's direction, else start + " " +
// dir(direction) + " from ".
std::string pathFrom(std::string_view start, int direction);
// "GV" + value when `form` is 2 (a global variable), else the value.
std::string numberOrGv(int form, int value);
// A piece of a caption as a text of its own.
inline std::string text(std::string_view piece) {
    return std::string(piece);
}
// "X" when the condition holds, else "Y": the Part's "X (Pn v) or Y" forms.
inline std::string_view either(bool condition, std::string_view x, std::string_view y) {
    return condition ? x : y;
}

// The caption of one check or action code (or of a family of codes that differ in a word).
using CodeCaption = std::string (*)(CaptionPhrases& phrases, int code, const StepParams& params);

// The caption of an action code, from one of two tables: items, rooms and paths; and game
// state, flow and presentation. nullptr where that table has none.
CodeCaption WorldActionCaption(int code);
CodeCaption GameActionCaption(int code);

// Action 61 (an item made a container or not); check 61 tests what it sets and reads the same.
std::string ContainerCaption(CaptionPhrases& phrases, int code, const StepParams& params);

} // namespace vesk::captions
