/*
 * Turns one procedure step into its caption line. DescribeStep looks the step kind up first in a
 * table of fixed captions, then in a table of functions that work the caption out from the step.
 * If neither table has the kind, it reports an unknown type. A compile-time check ensures that no
 * kind sits in both tables. Check and action steps pass their code to DescribeCheck and
 * DescribeAction, SWITCH and CASE steps use the functions here, and class and room steps read
 * their names from the caption source.
 */
#include "captions/StepCaptions.h"

#include "CodeTable.h"
#include "captions/CaptionPhrases.h"
#include "captions/CaptionSource.h"
#include "captions/CaptionWords.h"
#include "gamedb/ItemKind.h"
#include "names/NameListLookup.h"
#include "procedures/StepTypes.h"

namespace vesk {

using namespace captions;

namespace {

constexpr std::string_view InvalidStep = "Invalid Step : ";

// Both class-member and location-member steps come here. P0 is the class number and P1 the class
// type.
std::string classStep(CaptionSource& source, const TTreeData& step) {
    const StepParams& p = step.GParam;
    if (std::optional<std::string> name = source.ClassName(p[0], p[1]))
        return *name;
    return std::string(InvalidStep) + "Missing Class";
}

// P0 is looked up as a room number in the room names list.
std::string roomStep(CaptionSource& source, const TTreeData& step) {
    if (std::optional<std::string> name = source.ListName(RoomNamesList, step.GParam[0]))
        return *name;
    return std::string(InvalidStep) + "Missing Room";
}

// The caption of a step kind that is worked out from the step.
using KindDescriber = std::string (*)(CaptionSource& source, const TTreeData& step);

std::string checkStep(CaptionSource& source, const TTreeData& step) {
    return DescribeCheck(source, step.GFunc, step.GParam);
}

std::string actionStep(CaptionSource& source, const TTreeData& step) {
    return DescribeAction(source, step.GFunc, step.GParam);
}

// Only GOper 1 reads AND, so a missing GOper, which reads as 0, gives OR.
std::string connectorStep(CaptionSource&, const TTreeData& step) {
    return step.GOper == 1 ? "AND" : "OR";
}

std::string switchStep(CaptionSource& source, const TTreeData& step) {
    return DescribeSwitch(source, step.GType, step.GParam);
}

std::string caseStep(CaptionSource& source, const TTreeData& step) {
    return DescribeCase(source, step.GType, step.GParam);
}

// Indexed by step kind up to StepTypeCount. Several kinds share one function, which branches on
// GType itself.
constexpr auto KindDescribers = MakeCodeTable<KindDescriber, StepTypeCount>({
    {StepCheck, checkStep},
    {StepAction, actionStep},
    {StepConnector, connectorStep},
    {StepClassMembers, classStep},
    {StepLocationMembers, classStep},
    {StepRoom, roomStep},
    {StepSwitchLocation, switchStep},
    {StepSwitchContext, switchStep},
    {StepSwitchGlobal, switchStep},
    {StepCaseLocation, caseStep},
    {StepCaseItem, caseStep},
    {StepCaseGlobal, caseStep},
});

// No kind has both a fixed caption and one worked out from the step.
constexpr bool oneCaptionPerKind() {
    // Every kind from 0 to StepTypeCount - 1 is checked at compile time. If a kind were in both
    // tables, DescribeStep would always return the fixed caption and never call the function.
    for (int kind = 0; kind < StepTypeCount; ++kind)
        if (FixedStepCaptions[static_cast<std::size_t>(kind)] != nullptr &&
            KindDescribers[static_cast<std::size_t>(kind)] != nullptr)
            return false;
    return true;
}
static_assert(oneCaptionPerKind(), "one caption for each kind of step");

// The location a SWITCH of kind 200 looks at, for a context slot.
constexpr auto SwitchContextLocations =
    Words(1, "SWITCH on location of context subject", "SWITCH on location of context object",
          "SWITCH on location of action room", "SWITCH on location of person room");
// The item whose room a SWITCH of kind 200 looks at, by the item's kind.
constexpr auto SwitchItemRooms = Words(
    KindObject,
    "SWITCH on room of object : ", "SWITCH on room of scenery : ", "SWITCH on room of person : ");

} // namespace

std::string DescribeStep(CaptionSource& source, const TTreeData& step) {
    // Fixed captions are tried first, which is why the static_assert above matters.
    if (const char* fixed = CodeTableEntry(FixedStepCaptions, step.GType))
        return fixed;
    if (const KindDescriber describe = CodeTableEntry(KindDescribers, step.GType))
        return describe(source, step);
    return std::string(InvalidStep) + "Unknown Type (" + decimal(step.GType) + ")";
}

std::string DescribeSwitch(CaptionSource& source, int type, const StepParams& p) {
    switch (type) {
    case StepSwitchLocation:
        // Here P0 is an item kind. From KindObject to KindPerson it picks the word directly, since
        // SwitchItemRooms starts at KindObject, and names item P1 of that kind. P0 4 reads P1 as a
        // context slot, 5 reads P1 as a GV, and any other value gives an empty text.
        if (p[0] >= KindObject && p[0] <= KindPerson)
            return std::string(SwitchItemRooms(p[0])) + source.ItemName({p[1], p[0]});
        if (p[0] == 4)
            return std::string(SwitchContextLocations(p[1]));
        if (p[0] == 5)
            return "SWITCH on location in GV" + decimal(p[1]);
        return {};
    case StepSwitchContext:
        // A P0 of 1 means the subject and any other value the object.
        return p[0] == 1 ? "SWITCH on context subject" : "SWITCH on context object";
    case StepSwitchGlobal:
        return "SWITCH on global variable GV" + decimal(p[0]);
    default:
        return {};
    }
}

std::string DescribeCase(CaptionSource& source, int type, const StepParams& p) {
    switch (type) {
    case StepCaseLocation:
        // The location is always named as a room, so only P0 is read.
        return "CASE : Location " + source.ItemName({p[0], KindRoom});
    case StepCaseItem:
        return "CASE : Item is " + source.ItemName({p[0], p[1]});
    case StepCaseGlobal:
        return "CASE : GV value is " + decimal(p[0]);
    default:
        return {};
    }
}

} // namespace vesk
