// The captions of check steps, one function per check code (or family of codes).
#include "CodeTable.h"
#include "captions/CaptionPhrases.h"
#include "captions/CaptionWords.h"
#include "captions/StepCaptions.h"
#include "checks/CheckCodes.h"
#include "gamedb/ItemKind.h"

namespace vesk {

using namespace captions;

namespace {

using Phrases = CaptionPhrases;
using P = const StepParams&;

// Only a P2 of 2 reads as negative, so a P2 of 1, or any value other than 2, reads " has ".
std::string has(int p2) {
    return p2 == 2 ? " doesn't have " : " has ";
}

// The path of checks 6, 7 and 20 to 22: its direction P0 and its room P2 (a context room when
// P3 is 5).
std::string path(Phrases& ph, P p) {
    // pathStatus, pathVisibility, pathExists, pathType and pathLeadsTo all share this. Each of
    // them reads P0, P2 and P3 the same way and keeps P4 and P5 for its own test.
    return pathFrom("Path", p[0]) +
           (p[3] == ContextRefKind ? text(contextRoom(p[2])) : ph.room(p[2]));
}

// ctxroom(0) when P1 is 5, else room(0).
std::string roomOrContextRoom(Phrases& ph, P p) {
    // roomVisited and lightSource both call this, so in both P0 is the room and P1 its kind.
    return p[1] == ContextRefKind ? text(contextRoom(p[0])) : ph.room(p[0]);
}

// P2 (P1 1) or gv(2) (P1 2).
std::string valueOrGv(P p) {
    // For example, P1 1 with P2 12 gives "12", and P1 2 with P2 3 gives gv(3). Any other P1 gives
    // an empty text, so the caption ends just after the comparison word.
    if (p[1] == 1)
        return decimal(p[2]);
    if (p[1] == 2)
        return gv(p[2]);
    return {};
}

// P0 and P1 are the item's number and kind. Here a P2 of 1 is the positive case and any other
// value reads "isn't in", the reverse of has(). P3 and the pair P4, P5 go together to itemRoom.
std::string itemInRoom(Phrases& ph, int, P p) {
    return ph.item({p[0], p[1]}, SubjectOrObject) +
           text(either(p[2] == 1, " is in ", " isn't in ")) + ph.itemRoom(p[3], {p[4], p[5]});
}

// Two codes share this function. The code picks both the word and the value type, so CheckState
// with P2 2 reads "<item> doesn't have State <quoted value>". With a context reference, P0 chooses
// the context phrase and P4 is a GV number rather than a value.
std::string appearanceOrState(Phrases& ph, int code, P p) {
    std::string_view word = code == CheckAppearance ? "Appearance" : "State";
    if (p[1] == ContextRefKind)
        return text(ContextPhrases(p[0])) + has(p[2]) + text(word) + " of GV" + decimal(p[4]);
    int type = code == CheckAppearance ? AppearanceValue : StateValue;
    return ph.named({p[0], p[1]}) + has(p[2]) + text(word) + " " +
           ph.quotedValue({p[0], p[1]}, type, p[4], word);
}

// Unlike appearanceOrState, the value name is looked up with item number 0 and kind P1, so
// property names belong to a kind, not to one item.
std::string property(Phrases& ph, int, P p) {
    if (p[1] == ContextRefKind)
        return text(ContextPhrases(p[0])) + has(p[2]) + "Property GV" + decimal(p[4]);
    return ph.named({p[0], p[1]}) + has(p[2]) + "Property " +
           ph.quotedValue({0, p[1]}, PropertyBit, p[4], "Property");
}

// P2 chooses the right-hand side: 1 is the number P4, 2 is GV P4, and 3 or 4 is the appearance or
// state of item P4, P5. Any other P2 leaves the caption ending at the comparison word.
std::string globalValue(Phrases& ph, int, P p) {
    std::string caption = gv(p[0]) + " is " + text(compareOp(p[1]));
    switch (p[2]) {
    case 1:
        return caption + decimal(p[4]);
    case 2:
        return caption + gv(p[4]);
    case 3:
        return caption + "Appearance of " + ph.item({p[4], p[5]});
    case 4:
        return caption + "State of " + ph.item({p[4], p[5]});
    default:
        return caption;
    }
}

// A P4 of 1 is the positive test and any other value the negative one. P5 indexes the status
// words.
std::string pathStatus(Phrases& ph, int, P p) {
    return path(ph, p) + text(either(p[4] == 1, " has Status ", " doesn't have Status ")) +
           text(PathStatuses(p[5]));
}

std::string pathVisibility(Phrases& ph, int, P p) {
    return path(ph, p) + text(either(p[4] == 1, " has Visibility ", " doesn't have Visibility ")) +
           text(PathVisibilities(p[5]));
}

// CheckActiveTask and CheckActiveMessage share this and differ only in their wording. P2 is the
// comparison, and numberOrGv turns P4 and P5 into the right-hand side.
std::string activeTaskOrMessage(Phrases& ph, int code, P p) {
    return ph.item({p[0], p[1]}) +
           text(either(code == CheckActiveTask, " has Active Task ", " has Active Message ")) +
           text(compareOp(p[2])) + numberOrGv(p[4], p[5]);
}

// A P0 of 1 means the subject and any other value the object. P4 is cast to an item kind to find
// its word.
std::string contextKind(Phrases&, int, P p) {
    return text(either(p[0] == 1, "Context Subject ", "Context Object ")) +
           text(either(p[2] == 1, "is of type ", "isn't of type ")) +
           text(kindWord(static_cast<TItemKind>(p[4])));
}

// P5 chooses how P4 reads: 0 is a direction, 4 is a room (or a room GV when P3 is 2), and 1 to 3
// name the item P4 of kind P5. Any other P5 ends the caption at " is " or " isn't ".
std::string contextSlot(Phrases& ph, int, P p) {
    std::string caption =
        "Context " + text(CheckedContextSlots(p[0])) + text(either(p[2] == 1, " is ", " isn't "));
    switch (p[5]) {
    case 0:
        return caption + text(direction(p[4]));
    case 4:
        return caption + (p[3] == 2 ? "Room GV" + decimal(p[4]) : ph.room(p[4]));
    case 1:
    case 2:
    case 3:
        return caption + ph.named({p[4], p[5]});
    default:
        return caption;
    }
}

// Knowledge names are looked up as the values of item 0 of the person kind, so all people share
// one list of knowledge names.
std::string knowledge(Phrases& ph, int, P p) {
    return ph.item({p[0], p[1]}, SubjectOrObject) + has(p[2]) + "Knowledge " +
           ph.quotedValue({0, KindPerson}, KnowledgeBit, p[4], "Knowledge");
}

// Here P2 2 is the negative case, as in has(), so any other value reads "has Attitude".
std::string attitude(Phrases& ph, int, P p) {
    return ph.item({p[0], p[1]}, SubjectOrObject) +
           text(either(p[2] == 2, " doesn't have Attitude ", " has Attitude ")) +
           text(Attitudes(p[4]));
}

// P2 chooses between "has been" and "hasn't been". P4 1 reads "looked into" and any other value
// "visited".
std::string roomVisited(Phrases& ph, int, P p) {
    return roomOrContextRoom(ph, p) + text(either(p[2] == 1, " has been ", " hasn't been ")) +
           text(either(p[4] == 1, "looked into", "visited"));
}

std::string score(Phrases&, int, P p) {
    return "Score is " + text(compareOp(p[0])) + valueOrGv(p);
}

// P0 is the comparison, and P4 picks the quantity word. For P4 2, P3 is split into hundreds and
// the remainder: P3 1430 passes 14 and 30 to timeOfDay. Otherwise valueOrGv reads P1 and P2.
std::string gameClock(Phrases&, int, P p) {
    std::string caption = text(QuantityIs(p[4])) + text(compareOp(p[0]));
    if (p[4] == 2)
        return caption + timeOfDay(p[2], p[3] / 100, p[3] % 100);
    return caption + valueOrGv(p);
}

// The code chooses "Pre-room" or "Previous room". P3 and P4 go together to roomReference.
std::string earlierRoom(Phrases& ph, int code, P p) {
    return text(either(code == CheckPreRoom, "Pre-room of ", "Previous room of ")) +
           ph.item({p[0], p[1]}, SubjectOrObject) + text(either(p[2] == 1, " was ", " wasn't ")) +
           ph.roomReference(p[3], p[4]);
}

// P2 3 ends the caption before any direction is read. Otherwise P4 must be the context-direction
// marker or 1 to 10. A P4 of 0, for example, reads "Invalid Check : Direction Not Recognised".
std::string lastMove(Phrases& ph, int, P p) {
    std::string caption = ph.item({p[0], p[1]}, SubjectOrObject);
    if (p[2] == 3)
        return caption + " has never moved";
    caption += either(p[2] == 1, " last moved ", " didn't last move ");
    if (p[4] == ContextDirectionParameter)
        return caption + "in Context Direction";
    if (p[4] >= 1 && p[4] <= 10)
        return caption + text(direction(p[4]));
    return caption + "Invalid Check : Direction Not Recognised";
}

std::string pathExists(Phrases& ph, int, P p) {
    return path(ph, p) + text(either(p[4] == 1, " exists", " doesn't exist"));
}

std::string pathType(Phrases& ph, int, P p) {
    return path(ph, p) + text(either(p[4] == 1, " is Type ", " isn't Type ")) +
           text(PathTypes(p[5]));
}

// No positive or negative test applies here. P1 and P4 name the destination, while P0, P2 and P3
// still name the path.
std::string pathLeadsTo(Phrases& ph, int, P p) {
    return path(ph, p) + " leads to " + ph.roomReference(p[1], p[4]);
}

std::string lightSource(Phrases& ph, int, P p) {
    return roomOrContextRoom(ph, p) +
           text(either(p[2] == 1, " has a lightsource", " doesn't have a lightsource"));
}

// A P0 of 1 means the pre-process procedure and any other value the post-process one.
std::string turnProcedure(Phrases&, int, P p) {
    return text(either(p[0] == 1, "Pre-Process Procedure is ", "Post-Process Procedure is ")) +
           text(compareOp(p[2])) + numberOrGv(p[4], p[5]);
}

std::string gameMode(Phrases&, int, P p) {
    return text(ModeIs(p[0])) + text(either(p[1] == 1, "is ", "isn't ")) +
           text(either(p[2] == 1, "Enabled", "Disabled"));
}

// P0, P2 and P4 together locate the choice in its conversation. The active check tests P5 against
// 1, while the frequency check prints P5 as a number.
std::string choice(Phrases& ph, int code, P p) {
    std::string caption = "Choice " + ph.choiceInConversation(p[0], p[2], p[4]);
    if (code == CheckChoiceActive)
        return caption + text(either(p[5] == 1, " is Active", " isn't Active"));
    return caption + " has Frequency " + decimal(p[5]);
}

// The caption keeps the two blanks before the class's name, and its wording for a missing
// class, as game authors know them.
std::string inClass(Phrases& ph, int, P p) {
    // A P2 other than 1 or 2 adds no verb, so the caption reads "Context <slot>  Class  <name>".
    std::string caption = "Context " + text(ContextSlots(p[0])) + " ";
    if (p[2] == 1)
        caption += "is in";
    else if (p[2] == 2)
        caption += "isn't in";
    caption += " Class  ";
    // The class is looked up by number P3 and class type P4.
    if (std::optional<std::string> name = ph.source().ClassName(p[3], p[4]))
        return caption + *name;
    return caption + ph.missing("Room");
}

// A P1 of 3 compares against the weight carried instead of a value or GV.
std::string strength(Phrases&, int, P p) {
    return "Strength is " + text(compareOp(p[0])) +
           (p[1] == 3 ? std::string("Weight carried") : valueOrGv(p));
}

// P0 is the message number. P1 1 means an exact match and any other value a partial one.
std::string searchInput(Phrases&, int, P p) {
    return "Search input for message " + decimal(p[0]) + " using " +
           text(either(p[1] == 1, "an exact", "a partial")) + " match";
}

// The table is indexed by check code up to CheckCodeCount. Codes that share a function are told
// apart inside it by the code argument. A code with no entry gives no function, and DescribeCheck
// reports it as unknown.
constexpr auto CheckCaptions = MakeCodeTable<CodeCaption, CheckCodeCount>({
    {CheckItemInRoom, itemInRoom},
    {CheckAppearance, appearanceOrState},
    {CheckState, appearanceOrState},
    {CheckProperty, property},
    {CheckGlobalValue, globalValue},
    {CheckPathStatus, pathStatus},
    {CheckPathVisibility, pathVisibility},
    {CheckActiveTask, activeTaskOrMessage},
    {CheckContextKind, contextKind},
    {CheckContextSlot, contextSlot},
    {CheckKnowledge, knowledge},
    {CheckAttitude, attitude},
    {CheckActiveMessage, activeTaskOrMessage},
    {CheckRoomVisited, roomVisited},
    {CheckScore, score},
    {CheckGameTime, gameClock},
    {CheckPreRoom, earlierRoom},
    {CheckPreviousRoom, earlierRoom},
    {CheckLastMove, lastMove},
    {CheckPathExists, pathExists},
    {CheckPathType, pathType},
    {CheckPathLeadsTo, pathLeadsTo},
    {CheckLightSource, lightSource},
    {CheckProcessProcedure, turnProcedure},
    {CheckMode, gameMode},
    {CheckChoiceActive, choice},
    {CheckChoiceFrequency, choice},
    {CheckInClass, inClass},
    {CheckStrength, strength},
    {CheckSearchInput, searchInput},
    // Check 61 tests what action 61 sets, and reads as that action.
    {CheckContainer, ContainerCaption},
});

} // namespace

// Codes below 1 are caught here, before any lookup. A code above 0 with no caption, say 40, reads
// "Invalid Check : Unknown Code (40)".
std::string DescribeCheck(CaptionSource& source, int code, const StepParams& params) {
    if (code < 1)
        return "[No Check]";
    // The phrases are built with this prefix, so each name missing from the game inside a check
    // caption reads as an invalid check.
    CaptionPhrases phrases(source, "Invalid Check : ");
    if (const CodeCaption caption = CodeTableEntry(CheckCaptions, code))
        return caption(phrases, code, params);
    return "Invalid Check : Unknown Code (" + decimal(code) + ")";
}

} // namespace vesk
