#pragma once

#include "CodeTable.h"
#include "procedures/StepTypes.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace vesk::captions {

// Words chosen by a number that a procedure step holds. The numbers come from the game file,
// so a number outside the set chooses no word (an empty text) rather than reading past it.
template <std::size_t N> struct WordSet {
    int first; // the number of words[0]
    std::array<std::string_view, N> words;

    constexpr std::string_view operator()(int number) const {
        if (number < first || number - first >= static_cast<int>(N))
            return {};
        return words[static_cast<std::size_t>(number - first)];
    }
    // Only the words up to number `last`.
    constexpr std::string_view upTo(int last, int number) const {
        return number > last ? std::string_view() : (*this)(number);
    }
};

template <typename... Word> constexpr auto Words(int first, Word... words) {
    return WordSet<sizeof...(Word)>{first, {std::string_view(words)...}};
}

// ----- Step kinds whose caption is a fixed text -----

// By kind; nullptr for a kind whose caption is not fixed.
inline constexpr auto FixedStepCaptions = MakeCodeTable<const char*, StepTypeCount>({
    {StepCondition, "[Condition]"},
    {StepLoop, "[Loop]"},
    {StepGroup, "[...]"},
    {StepIf, "IF"},
    {StepThen, "THEN"},
    {StepElse, "ELSE"},
    {StepUnallocated, "[Unallocated]"},
    {StepEmpty, ""},
    {StepRepeat, "REPEAT"},
    {StepUntil, "UNTIL"},
    {StepLocationLoop, "[Location Loop]"},
    {StepClassLoop, "[Class Loop]"},
    {StepClassForEach, "FOR EACH ITEM IN CLASS"},
    {StepLocationForEach, "FOR EACH ITEM IN CLASS"},
    {StepClassDo, "DO"},
    {StepLocationDo, "DO"},
    {StepInRoom, "IN ROOM"},
    {StepOtherwise, "OTHERWISE"},
});

// ----- Shared by checks and actions -----

// A comparison operator, op(a).
inline constexpr auto CompareOps =
    Words(0, "equal to ", "not equal to ", "greater than ", "less than ", "greater than/equal to ",
          "less than/equal to ");
// An item parameter naming a slot of the procedure context.
inline constexpr auto ContextPhrases =
    Words(1, "Context Subject", "Context Object", "Context Action Room", "Context Person Room");
// The context slots by themselves.
inline constexpr auto ContextSlots = Words(1, "Subject", "Object", "Action Room", "Person Room");
// The room of a context slot.
inline constexpr auto ContextRoomPhrases =
    Words(1, "room of Context Subject", "room of Context Object", "Context Action Room",
          "Context Person Room");
// A context slot as the first part of "... to " + value.
inline constexpr auto ContextTargets = Words(1, "Context Subject to ", "Context Object to ",
                                             "Context Action Room to ", "Context Person Room to ");

// Paths, numbered from 1.
inline constexpr auto PathStatuses = Words(1, "'Unused'", "'Looked Along'", "'Travelled'");
inline constexpr auto PathVisibilities =
    Words(1, "'Compass & Map'", "'Compass Only'", "'Map Only'", "'Invisible'");
inline constexpr auto PathTypes = Words(1, "'Normal'", "'One-Way'", "'Secret'", "'Interrupted'");

// The game's switches, as named by check 25 and action 15.
inline constexpr auto ModeIs = Words(1, "Testing Mode ", "Flag New Choices ", "Map Update Mode ");
inline constexpr auto Modes = Words(1, "Testing Mode", "Flag New Choices", "Map Update Mode");

// The game's clock and turn counter.
inline constexpr auto Quantities = Words(0, "Game Turn", "Game Days", "Game Time");
inline constexpr auto QuantityIs = Words(0, "Game Turn is ", "Game Days are ", "Game Time is ");

// ----- Checks -----

// Check 10: the context slot compared.
inline constexpr auto CheckedContextSlots =
    Words(1, "Subject", "Object", "Action Room", "Person Room", "Direction");
// Check 12: a person's attitude.
inline constexpr auto Attitudes = Words(1, "'Hostile'", "'Neutral'", "'Friendly'");

// ----- Actions -----

// Arithmetic on a value: "Set X equal to V", "Add V to X", "Subtract V from X",
// "Multiply X by V", "Divide X by V", chosen by the operation 0 to 4.
struct ArithmeticForm {
    std::string_view verb;
    bool targetFirst; // X before V
    std::string_view joiner;
};
inline constexpr std::array<ArithmeticForm, 5> ArithmeticForms{{
    {"Set ", true, " equal to "},
    {"Add ", false, " to "},
    {"Subtract ", false, " from "},
    {"Multiply ", true, " by "},
    {"Divide ", true, " by "},
}};

// Action 16: the kind of path created.
inline constexpr auto PathCreations = Words(1, "Create a Normal path ", "Create a One-Way path ",
                                            "Create a Secret path ", "Create an Interrupted path ");
// Actions 16, 18 and 19: a context room as the start of a path.
inline constexpr auto ContextRoomTargets =
    Words(1, "Context Action Room to ", "Context Person Room to ");
// Action 20: the procedure of a path that is set.
inline constexpr auto PathProcedures = Words(1, ", set Move", ", set Look", ", set Throw");
// Action 25: the stock replies.
inline constexpr auto ReplyNames =
    Words(1, "Ask for next move", "Verb is unknown", "Action has no special response",
          "Mentioned object is not known", "Mentioned object is known but not available",
          "Attempting to take person or scenery", "Movement prefix", "Empty inventory",
          "No move allowed", "Picking up an object exceeds strength", "Default take",
          "Default drop", "Taking an object that is already carried",
          "Dropping an item that isn't carried", "No examine description", "No talk response");
// Action 31: the change of attitude, and the attitude set.
inline constexpr auto AttitudeChanges = Words(1, "Set ", "Improve ", "Worsen ");
inline constexpr auto AttitudeTargets = Words(1, " to Hostile", " to Neutral", " to Friendly");
// Action 33: what is counted.
inline constexpr auto CountedItems =
    Words(1, "Count Objects in ", "Count Scenery in ", "Count People in ", "Count All Items in ");
// Action 38: the clock value stored.
inline constexpr auto StoredGameValues =
    Words(0, "Store Game Turn in GV", "Store Game Days in GV", "Store Game Time Hours in GV",
          "Store Game Time Minutes in GV", "Store Game Time Seconds in GV");
// Action 39: how a person's move treats the path's procedures.
inline constexpr auto PathProcedureUse =
    Words(1, ", ignoring path Procedures", ", obeying path Procedures");
// Action 40: a room's visit status.
inline constexpr auto RoomStatuses = Words(1, "neither looked nor visited'", "visited only'",
                                           "looked into only'", "both looked and visited'");
// Action 40: a context room whose status is set.
inline constexpr auto ContextRoomStatusTargets =
    Words(1, "Set Context Action Room to Status '", "Set Context Person Room to Status '");
// Action 42: the context slot set.
inline constexpr auto ContextSetters =
    Words(1, "Set Context Subject to ", "Set Context Object to ", "Set Context Action Room to ",
          "Set Context Person Room to ", "Set Context Direction to ");
// Action 43: a context room stored in a global variable.
inline constexpr auto ContextRoomStores =
    Words(1, "Context Action Room in GV", "Context Person Room in GV");
// Action 43: the room of a context slot stored.
inline constexpr auto ContextItemRoomStores =
    Words(1, "Store room of Context Subject", "Store room of Context Object",
          "Store Context Action Room", "Store Context Person Room");
// Action 57: a context item whose weight is stored.
inline constexpr auto ContextWeightSources = Words(1, "Context Subject in ", "Context Object in ");
// Action 58: the room whose carried weight is stored.
inline constexpr auto ContextWeightRooms =
    Words(1, "of Context Subject to ", "of Context Object to ", "of Context Action Room to ",
          "of Context Person Room to ");
inline constexpr auto RelativeKinds =
    Words(2, " relative to object ", " relative to scenery ", " relative to person ");

} // namespace vesk::captions
