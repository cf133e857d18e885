/*
 * Checks how a command picks the procedure to run for a verb, and which procedure context and turn
 * count it leaves. The fixture adds procedures 960 to 964, each writing one trace line, a to e, to
 * the narrative. handler() links an item, its kind and a verb to a procedure through a row of v.
 * Each case clears the narrative, sets ProcContext to untouched and runs one command, then
 * compares the trace or the context and expects GameTurn to rise by exactly one. Rows added for a
 * case are deleted after it, so the next case sees only its own.
 */
#include "commands/Execute.h"

#include "CommandTest.h"
#include "commands/Builtins.h"
#include "gamedb/ItemKind.h"

#include <functional>
#include <string>
#include <vector>

namespace vesk {

namespace {

// A context no command sets, so that a case that runs no procedure shows.
const TProcedureContext untouched{9, 9, 9, 9, 9, 9, 9};

class ExecuteTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // The trace letter in the narrative tells which of these procedures a command chose.
        add(960, "action 1: 900 0 1"); // trace a
        add(961, "action 1: 901 0 1"); // trace b
        add(962, "action 1: 902 0 1"); // trace c
        add(963, "action 1: 903 0 1"); // trace d
        add(964, "action 1: 904 0 1"); // trace e
    }

    void handler(int item, int kind, int verb, int procedure) {
        // The two NULL columns leave the row without a second item, so it is a handler for one
        // item and a verb.
        dm.SkeletonDB.run("INSERT INTO v VALUES (?, ?, ?, ?, NULL, NULL)",
                          {item, kind, verb, procedure});
    }
};

TEST_F(ExecuteTest, TwoItemsFindTheirPairThenTheirClassesThenTheFirstItemsOwnProcedure) {
    // Give (51) the apple (object 4) to the gardener (person 2). The cottage's class rows lead
    // to procedures 13 (t = 1), 14 (t = 2) and 15 (t = 3); each case here is traced by its
    // own letter and deleted after it has been seen.
    dm.SkeletonDB.run("UPDATE v SET ProgNum = ProgNum + 948 WHERE VerbNum = 51"); // 961..963
    // The exact pair: the apple with kind 1, then the gardener with kind 3 in the last two
    // columns.
    dm.SkeletonDB.run("INSERT INTO v VALUES (4, 1, 51, 960, 2, 3)");              // the pair
    handler(4, 1, 51, 964); // the apple's own Give
    const struct {
        const char* what;
        const char* lastRow; // the row found, deleted after the case
        const char* trace;
    } cases[] = {
        {"the exact pair", "ProgNum = 960", "a<BR>"},
        {"the subject itself with the target's class (t = 1)", "ProgNum = 961", "b<BR>"},
        {"the subject's class with the target itself (t = 2)", "ProgNum = 962", "c<BR>"},
        {"both classes (t = 3)", "ProgNum = 963", "d<BR>"},
        {"the first item's own procedure for the verb", "ProgNum = 964", "e<BR>"},
    };
    // Deleting the row found in each pass makes the next pass fall to the next rule, so the five
    // passes walk the lookup order from a to e.
    for (const auto& c : cases) {
        state.NarrativeList.clear();
        state.ProcContext = untouched;
        const int turn = state.GameTurn;
        RunVerbOnItems(ctx, 51, {4, KindObject}, {2, KindPerson});
        EXPECT_EQ(narrativeText(), std::vector<std::string>{c.trace}) << c.what;
        // Whichever row matched, the context holds the apple and the gardener with their kinds,
        // then 3 and 3 and a final 0.
        EXPECT_EQ(state.ProcContext, (TProcedureContext{4, 1, 2, 3, 3, 3, 0})) << c.what;
        EXPECT_EQ(state.GameTurn, turn + 1) << c.what;
        dm.SkeletonDB.run(std::string("DELETE FROM v WHERE VerbNum = 51 AND ") + c.lastRow);
    }

    state.NarrativeList.clear();
    RunVerbOnItems(ctx, 51, {4, KindObject}, {2, KindPerson});
    const std::vector<std::string> reply = narrativeText();
    ASSERT_EQ(reply.size(), 1u);
    // Either text is accepted, so the test does not fix which of the two the stock reply gives.
    EXPECT_TRUE(reply[0] == "Nothing happens.<BR>" || reply[0] == "That has no effect.<BR>")
        << "stock reply 2 without any procedure: " << reply[0];
}

TEST_F(ExecuteTest, EachProcedureACommandStartsSeesItsContext) {
    // The garden (room 3) is the current room; the lamp (1) and the rope (6) are carried; the
    // chest (3) stands in the hall (4); the apple (4) and the gardener (2) are in the garden.
    struct Case {
        const char* what;
        std::function<void()> setUp;
        std::function<void(EngineContext&)> command;
        TProcedureContext context;
    };
    const std::vector<Case> cases{
        {"a verb's DefaultVerb: no subject",
         [] {},
         [](EngineContext& c) { RunVerbWithoutObject(c, 73); }, // Exit: procedure 12
         {0, 0, 0, 0, 3, 3, 0}},
        {"a handler found for one item: the second slots -1",
         [] {},
         [](EngineContext& c) {
             // NoItemRef as the second item puts -1 in both second slots of the context.
             RunVerbOnItems(c, 50, {4, KindObject}, NoItemRef);
         }, // throw apple
         {4, 1, -1, -1, 3, 3, 0}},
        {"Examine: the item's room",
         [] {},
         [](EngineContext& c) {
             DoExamine(c, {1, KindObject});
         },
         {1, 1, 0, 0, 1, 3, 0}},
        {"Examine of a room: the room as action room",
         [&] { handler(6, KindRoom, 1, 960); },
         [](EngineContext& c) {
             // Examining a room leaves the subject slots at 0 and puts the room itself in the
             // fifth slot.
             DoExamine(c, {6, KindRoom});
         },
         {0, 0, 0, 0, 6, 3, 0}},
        {"Talk: the person's room",
         [] {},
         [](EngineContext& c) {
             DoTalk(c, {2, KindPerson});
         },
         {2, 3, 0, 0, 3, 3, 0}},
        {"Take: the item's procedure, in the item's room",
         [&] { handler(3, KindObject, 2, 960); },
         [](EngineContext& c) {
             // With the handler on the chest, the fifth slot is the chest's room, 4, not the
             // current room, 3.
             DoTake(c, {3, KindObject});
         },
         {3, 1, 0, 0, 4, 3, 0}},
        {"Take: the room's procedure, in the item's room",
         [&] { handler(3, KindRoom, 2, 960); },
         [](EngineContext& c) {
             // A handler on room 3 gives the same context as one on the chest: Take still records
             // the chest's room.
             DoTake(c, {3, KindObject});
         },
         {3, 1, 0, 0, 4, 3, 0}},
        {"Drop: the item's procedure, in the item's room",
         [&] { handler(6, KindObject, 3, 960); },
         [](EngineContext& c) {
             DoDrop(c, {6, KindObject});
         },
         {6, 1, 0, 0, 1, 3, 0}},
        {"Drop: the room's procedure, in the current room",
         [&] { handler(3, KindRoom, 3, 960); },
         [](EngineContext& c) {
             // Unlike Take, a Drop handled by the room records the current room, 3, while the Drop
             // handled by the rope recorded the rope's room, 1.
             DoDrop(c, {6, KindObject});
         },
         {6, 1, 0, 0, 3, 3, 0}},
        {"Use: no action room",
         [] {},
         [](EngineContext& c) {
             // Use, and verb 6 on an item that is not a room, leave the fifth slot at 0.
             DoUse(c, {1, KindObject});
         },
         {1, 1, 0, 0, 0, 3, 0}},
        {"verb 6: no action room",
         [] {},
         [](EngineContext& c) {
             DoHandlerOnlyVerb(c, {4, KindObject});
         },
         {4, 1, 0, 0, 0, 3, 0}},
        {"verb 6 on a room: the room as action room",
         [&] { handler(5, KindRoom, 6, 960); },
         [](EngineContext& c) {
             DoHandlerOnlyVerb(c, {5, KindRoom});
         },
         {0, 0, 0, 0, 5, 3, 0}},
    };
    for (const Case& c : cases) {
        c.setUp();
        state.ProcContext = untouched;
        const int turn = state.GameTurn;
        c.command(ctx);
        EXPECT_EQ(state.ProcContext, c.context) << c.what;
        EXPECT_EQ(state.GameTurn, turn + 1) << c.what;
        // Removes this case's handler so the next case finds only the rows the fixture loaded plus
        // its own; rows of verb 6 are kept.
        dm.SkeletonDB.run("DELETE FROM v WHERE ProgNum = 960 AND VerbNum <> 6");
    }
}

} // namespace

} // namespace vesk
