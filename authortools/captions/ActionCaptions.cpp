// The captions of action steps on items, rooms and paths, and the dispatch of every action
// code to its caption.
#include "CodeTable.h"
#include "actions/ActionCodes.h"
#include "captions/CaptionPhrases.h"
#include "captions/CaptionWords.h"
#include "captions/StepCaptions.h"
#include "gamedb/ItemKind.h"
#include "names/NameListLookup.h"

namespace vesk {

using namespace captions;

namespace {

using Phrases = CaptionPhrases;
using P = const StepParams&;

// The start of a path P2 (a context room by P2 when P3 is 5) + " to ".
std::string pathStartTo(Phrases& ph, P p) {
    // ContextRoomTargets words already end in " to ", so only the room branch appends it. A
    // context P2 outside that table yields an empty start with no " to ".
    return p[3] == ContextRefKind ? text(ContextRoomTargets(p[2])) : ph.room(p[2]) + " to ";
}

// ctxroom(2) when P3 is 5, else room(2).
std::string pathRoom(Phrases& ph, P p) {
    // contextRoom gives "Context Person Room" for every slot but 1, so, unlike pathStartTo, a
    // context start never drops out here.
    return p[3] == ContextRefKind ? text(contextRoom(p[2])) : ph.room(p[2]);
}

// Set appearance and set state share this function, and the code picks both the caption's word and
// the value table type. On a named item, only P2 equal to 1 looks the value up by name. For
// example, P0=3, P1=1, P2=1, P4=2 gives "Set Appearance of <name> to '<value name>'", or the
// missing text ending in "Appearance".
std::string appearanceOrState(Phrases& ph, int code, P p) {
    std::string_view word = code == ActionSetAppearance ? "Appearance" : "State";
    std::string caption = "Set " + text(word) + " of ";
    // ContextTargets words end in " to ", so no joiner is added. A context value is always written
    // as gv(P4).
    if (p[1] == ContextRefKind)
        return caption + text(ContextTargets(p[0])) + gv(p[4]);
    caption += ph.named({p[0], p[1]}) + " to ";
    if (p[2] != 1)
        return caption + gv(p[4]);
    int type = code == ActionSetAppearance ? AppearanceValue : StateValue;
    return caption + ph.quotedValue({p[0], p[1]}, type, p[4], word);
}

// P0 equal to 1 sets and any other P0 unsets. The bit P2 is named with item number 0 and kind P5,
// so its name depends on the kind alone. In the context branch, the slot P4 is named from
// ContextSlots instead of being looked up.
std::string property(Phrases& ph, int, P p) {
    std::string caption = text(either(p[0] == 1, "Set Property ", "Unset Property "));
    if (p[5] == ContextRefKind)
        return caption + gv(p[2]) + " for Context " + text(ContextSlots(p[4]));
    return caption + ph.quotedValue({0, p[5]}, PropertyBit, p[2], "Property") + " for " +
           ph.named({p[4], p[5]});
}

std::string moveItem(Phrases& ph, int, P p) {
    return "Move " + ph.named({p[0], p[1]}) + " to " + ph.room(p[2]);
}

// Copy and delete share this function: the code picks the verb and " to " or " from ". For a
// context reference, P0 of 1 reads Subject and anything else Object, and no name is looked up. The
// room is roomReference with P2 as the form and P4 as the room, so P2=3, P4=7 ends "... to Room
// GV7".
std::string copyOrDelete(Phrases& ph, int code, P p) {
    bool copy = code == ActionCopyScenery;
    std::string caption = p[1] == ContextRefKind
                              ? text(either(copy, "Copy Context ", "Delete Context ")) +
                                    text(either(p[0] == 1, "Subject", "Object"))
                              : text(either(copy, "Copy ", "Delete ")) + ph.named({p[0], p[1]});
    return caption + text(either(copy, " to ", " from ")) + ph.roomReference(p[2], p[4]);
}

// P2 and P3 are written as signed decimals. For example, P2=10, P3=-2, P4=-1 gives "...
// co-ordinates [10,-2], same Level". Any other P4 is looked up in LevelNamesList.
std::string moveRoomOnMap(Phrases& ph, int, P p) {
    std::string caption = p[1] == ContextRefKind
                              ? text(either(p[0] == 1, "Move Context Action Room to co-ordinates [",
                                            "Move Context Person Room to co-ordinates ["))
                              : "Move " + ph.room(p[0]) + " to co-ordinates [";
    caption += decimal(p[2]) + "," + decimal(p[3]) + "], ";
    return caption +
           (p[4] == -1 ? std::string("same Level") : ph.listed(LevelNamesList, p[4], "Level"));
}

// The kind's words end in a blank of their own: the context direction follows after a second
// one, a direction's name directly.
std::string createPath(Phrases& ph, int, P p) {
    std::string caption = text(PathCreations(p[0]));
    caption += p[1] == ContextDirectionParameter ? std::string(" in Context Direction from ")
                                                 : text(direction(p[1])) + " from ";
    // The start comes from P2 and P3 through pathStartTo, and the destination P4 is always read as
    // a room.
    return caption + pathStartTo(ph, p) + ph.room(p[4]);
}

std::string destroyPath(Phrases& ph, int, P p) {
    // There is no destination: the direction P0 goes through pathFrom, then the start room P2, or
    // a context room when P3 is a context reference.
    return pathFrom("Destroy path", p[0]) + pathRoom(ph, p);
}

std::string setPath(Phrases& ph, int code, P p) {
    // The start room is followed by " to " before the setting. Every code other than
    // ActionSetPathStatus reads as visibility.
    std::string caption = pathFrom("Set path", p[0]) + pathStartTo(ph, p);
    if (code == ActionSetPathStatus)
        return caption + "Status " + text(PathStatuses(p[4]));
    return caption + "Visibility " + text(PathVisibilities(p[4]));
}

std::string pathProcedure(Phrases& ph, int, P p) {
    // PathProcedures words begin with ", ", so they attach straight after the room. The procedure
    // P5 is written as a plain number.
    return pathFrom("For path", p[0]) + pathRoom(ph, p) + text(PathProcedures(p[4])) +
           " Procedure to " + decimal(p[5]);
}

std::string activeTaskOrMessage(Phrases& ph, int code, P p) {
    std::string caption =
        text(either(code == ActionSetActiveTask, "Set Active Task of ", "Set Active Message of "));
    caption +=
        p[1] == ContextRefKind ? text(ContextTargets(p[0])) : ph.named({p[0], p[1]}) + " to ";
    // The form P2 and value P3 go through numberOrGv, so P2=2, P3=9 reads "GV9" and P2=1, P3=9
    // reads "9".
    return caption + numberOrGv(p[2], p[3]);
}

std::string moveToRoom(Phrases& ph, int, P p) {
    std::string caption = "Move ";
    caption += p[1] == ContextRefKind
                   ? text(either(p[0] == 1, "Context Subject to ", "Context Object to "))
                   : ph.named({p[0], p[1]}) + " to ";
    // The destination uses form P2 on the pair (P4, P5): 2 to 4 read "room of <name>" and 6 reads
    // "Room GV" + P4. For example, P2=6, P4=12 ends "to Room GV12".
    return caption + ph.itemRoom(p[2], {p[4], p[5]});
}

std::string knowledge(Phrases& ph, int, P p) {
    // The knowledge bit is named with item 0 and KindPerson, so one table serves every person. The
    // target pair (P4, P5) may name only the context subject or object.
    return text(either(p[0] == 1, "Set Knowledge ", "Unset Knowledge ")) +
           ph.quotedValue({0, KindPerson}, KnowledgeBit, p[2], "Knowledge") + " for " +
           ph.item({p[4], p[5]}, SubjectOrObject);
}

// AttitudeChanges words end in a blank, and a context person is limited to subject or object by
// upTo(2). Only P0 equal to 1 shows the attitude P4; every other P0 reads " by one step".
std::string attitude(Phrases& ph, int, P p) {
    std::string caption = text(AttitudeChanges(p[0])) + "Attitude of ";
    caption +=
        p[3] == ContextRefKind ? text(ContextPhrases.upTo(2, p[2])) : ph.named({p[2], KindPerson});
    return caption + (p[0] == 1 ? text(AttitudeTargets(p[4])) : std::string(" by one step"));
}

// P0 is always named as a person, whatever P1 holds, unless P1 is a context reference. A P4
// outside 1 to 2 adds nothing to the end.
std::string movePerson(Phrases& ph, int, P p) {
    std::string caption =
        p[1] == ContextRefKind
            ? text(either(p[0] == 1, "Move Context Subject", "Move Context Object"))
            : "Move " + ph.named({p[0], KindPerson});
    caption += p[2] == ContextDirectionParameter ? std::string(" in Context Direction")
                                                 : " " + text(direction(p[2]));
    return caption + text(PathProcedureUse(p[4]));
}

std::string roomStatus(Phrases& ph, int, P p) {
    // Both prefixes end in an opening quote; the closing quote comes from the RoomStatuses word.
    std::string caption = p[1] == ContextRefKind ? text(ContextRoomStatusTargets(p[0]))
                                                 : "Set " + ph.room(p[0]) + " to Status '";
    return caption + text(RoomStatuses(p[2]));
}

std::string setContext(Phrases& ph, int, P p) {
    // P1 picks both the leading words and how P4 and P5 are read: slots 1 and 2 take an item
    // (subject or object only), slots 3 and 4 a room, and slot 5 a direction.
    std::string caption = text(ContextSetters(p[1]));
    switch (p[1]) {
    case 1:
    case 2:
        return caption + ph.item({p[4], p[5]}, SubjectOrObject);
    case 3:
    case 4:
        // For the room slots, a P5 of 0 means P4 is a global variable holding the room, so P4=8
        // ends "Room GV8". An unlisted kind leaves only the leading words.
        if (p[5] == 0)
            return caption + "Room GV" + decimal(p[4]);
        if (p[5] == KindRoom)
            return caption + ph.room(p[4]);
        if (p[5] == ContextRefKind)
            return caption + text(contextRoom(p[4]));
        return caption;
    case 5:
        return caption + text(direction(p[4]));
    default:
        return caption;
    }
}

// There are three forms. A room with P0 of 1 stores that room. A room with another P0 stores the
// neighbour in direction P3, of room P4 or, when P0 is 3, of context room P4. Any other P1 stores
// the room of an item or context slot. Every form ends with the variable number P2.
std::string storeRoom(Phrases& ph, int, P p) {
    if (p[1] == KindRoom && p[0] == 1)
        return "Store " + ph.room(p[4]) + " in GV" + decimal(p[2]);
    if (p[1] == KindRoom) {
        std::string caption = p[3] == ContextDirectionParameter
                                  ? std::string("Store room in Context Direction from ")
                                  : "Store room to " + text(direction(p[3])) + " of ";
        // ContextRoomStores words already end in " in GV", so both branches take the same decimal
        // P2. For example, a context direction with P0=3, P4=1, P2=6 gives "Store room in Context
        // Direction from Context Action Room in GV6".
        caption += p[0] == 3 ? text(ContextRoomStores(p[4])) : ph.room(p[4]) + " in GV";
        return caption + decimal(p[2]);
    }
    std::string caption = p[1] == ContextRefKind ? text(ContextItemRoomStores(p[0]))
                                                 : "Store room of " + ph.named({p[0], p[1]});
    return caption + " in GV" + decimal(p[2]);
}

std::string setWeight(Phrases& ph, int, P p) {
    std::string caption = "Set Weight of ";
    // upTo(2) lets only the context subject or object be weighed. P2 of 1 shows a constant, so
    // P4=50 gives "constant value 50"; any other P2 shows gv(P4).
    caption += p[1] == ContextRefKind ? text(ContextTargets.upTo(2, p[0]))
                                      : ph.named({p[0], p[1]}) + " to ";
    return caption + (p[2] == 1 ? "constant value " + decimal(p[4]) : gv(p[4]));
}

std::string storeWeight(Phrases& ph, int, P p) {
    std::string caption = "Store Weight of ";
    // ContextWeightSources words end in " in ", matching the " in " appended after a named item.
    caption +=
        p[1] == ContextRefKind ? text(ContextWeightSources(p[0])) : ph.named({p[0], p[1]}) + " in ";
    return caption + gv(p[4]);
}

// The room of actions 58 and 60, chosen by P0: 1 room P1, 2 to 4 the item P1 of kind P0 - 1
// (after `relative`), 5 context slot P1 (`contextWords`, complete), 6 " GV" + P1; `after`
// follows all but the context slot.
std::string chosenRoom(Phrases& ph, P p, std::string_view contextWords, std::string_view relative,
                       std::string_view after) {
    switch (p[0]) {
    case 5:
        return text(contextWords);
    case 6:
        return " GV" + decimal(p[1]) + text(after);
    case 1:
        return ph.room(p[1]) + text(after);
    case 2:
    case 3:
    case 4:
        return text(relative) + ph.named({p[1], p[0] - 1}) + text(after);
    default:
        // An unknown P0 gives an empty room and skips `after` too.
        return {};
    }
}

std::string weightInRoom(Phrases& ph, int, P p) {
    return "Store weight in room " +
           chosenRoom(ph, p, ContextWeightRooms(p[1]), RelativeKinds(p[0]), " to ") + " GV" +
           decimal(p[2]);
}

std::string listItems(Phrases& ph, int, P p) {
    // With `relative` and `after` both empty, an item form shows just the item's name. P3 of 1
    // reads plain text and any other value HTML.
    return "List items of room " + chosenRoom(ph, p, ContextPhrases(p[1]), "", "") +
           " in message " + decimal(p[2]) + text(either(p[3] == 1, " as plain text", " as HTML"));
}

// The table is keyed by action code, and several codes share a function that tells them apart by
// `code`. A code with no entry here gives an empty caption function, which DescribeAction passes
// over to try the game table.
constexpr auto WorldCaptions = MakeCodeTable<CodeCaption, ActionCodeCount>({
    {ActionSetAppearance, appearanceOrState},
    {ActionSetState, appearanceOrState},
    {ActionSetProperty, property},
    {ActionMoveItem, moveItem},
    {ActionCopyScenery, copyOrDelete},
    {ActionDeleteScenery, copyOrDelete},
    {ActionMoveRoom, moveRoomOnMap},
    {ActionCreatePath, createPath},
    {ActionDestroyPath, destroyPath},
    {ActionSetPathStatus, setPath},
    {ActionSetPathVisibility, setPath},
    {ActionSetPathProcedure, pathProcedure},
    {ActionSetActiveTask, activeTaskOrMessage},
    {ActionMoveToRoom, moveToRoom},
    {ActionSetKnowledge, knowledge},
    {ActionSetAttitude, attitude},
    {ActionSetActiveMessage, activeTaskOrMessage},
    {ActionMovePerson, movePerson},
    {ActionSetRoomStatus, roomStatus},
    {ActionSetContext, setContext},
    {ActionStoreRoom, storeRoom},
    {ActionSetWeight, setWeight},
    {ActionStoreWeight, storeWeight},
    {ActionStoreRoomWeight, weightInRoom},
    {ActionListRoomItems, listItems},
    {ActionMakeContainer, ContainerCaption},
});

} // namespace

namespace captions {

CodeCaption WorldActionCaption(int code) {
    // DescribeAction asks this table before GameActionCaption.
    return CodeTableEntry(WorldCaptions, code);
}

// The item's missing name reads as in a check, and the trailing blank after "container" stays:
// game authors know the caption so.
std::string ContainerCaption(CaptionPhrases& phrases, int, const StepParams& p) {
    // A second phrase set on the same source gives the item's missing name the check prefix, while
    // the source stays shared.
    CaptionPhrases ph(phrases.source(), "Invalid Check : ");
    std::string caption =
        p[1] == ContextRefKind ? text(ContextPhrases.upTo(2, p[0])) : ph.named({p[0], p[1]});
    // A P2 of 0 means "not a container". Any other P2 is a room number looked up in RoomNamesList,
    // and a missing room leaves the caption ending "for room ".
    if (p[2] == 0)
        return caption + " is not a container ";
    return caption + " is a container for room " +
           ph.source().ListName(RoomNamesList, p[2]).value_or("");
}

} // namespace captions

std::string DescribeAction(CaptionSource& source, int code, const StepParams& params) {
    // Any code below 1, zero or negative, is read as no action rather than as an unknown code.
    if (code < 1)
        return "[No Action]";
    // The "Invalid Action : " prefix is shared by every caption built for this step.
    CaptionPhrases phrases(source, "Invalid Action : ");
    // The world table is tried first, so a code found in both tables takes the world caption. A
    // code in neither table falls through to the Unknown Code text.
    for (CodeCaption (*find)(int) : {&WorldActionCaption, &GameActionCaption})
        if (const CodeCaption caption = find(code))
            return caption(phrases, code, params);
    return "Invalid Action : Unknown Code (" + decimal(code) + ")";
}

} // namespace vesk
