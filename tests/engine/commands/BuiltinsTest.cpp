/*
 * Tests the built-in command handlers (Take, Drop, Examine, Talk, Use, the handler-only verb and
 * the verbs run without an object) against the world the CommandTest fixture sets up. One
 * parameterised test runs a table of Builtin rows. Each row gives a command call, the narrative it
 * must leave, whether it ends the turn and the window calls it makes besides the routine
 * end-of-turn ones. The fixture starts at turn 5, so a row that ends the turn must leave turn 6.
 * Two plain tests then check that Examine and Talk set the visited bit and that Take weighs the
 * object against the player's strength.
 */
#include "commands/Builtins.h"

#include "CommandTest.h"
#include "commands/Execute.h"
#include "world/ItemData.h"
#include "world/Location.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace vesk {

namespace {

// The garden's visible-items sentence, shared by the Look row, whose expected room text ends with
// this sentence followed by the line break.
const std::string gardenSeen = "You can see the <a href=\"2:1:4\">apple (bitten)</a>, <a "
                               "href=\"2:1:5\">[Object 5]</a>, <a href=\"2:1:7\">bread</a>, the "
                               "<a href=\"2:2:1\">stone well</a> and <a href=\"2:3:2\">Zoë</a>. ";

// One table row: the test is named by what, and everything else is what the command must produce
// when run against the fixture.
struct Builtin {
    const char* what;
    std::function<void(EngineContext&)> command;
    std::vector<std::string> lines; // the narrative afterwards
    bool endsTurn;
    // Compared after the test drops the routine turn-end calls, so an empty list means the command
    // made no call of its own.
    std::vector<std::string> windows; // the calls besides the turn's own
};

// A failing case names itself by what it shows.
void PrintTo(const Builtin& builtin, std::ostream* out) {
    *out << builtin.what;
}

class BuiltinTest : public CommandTest, public ::testing::WithParamInterface<Builtin> {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        // Gives the unknown-verb reply a word to quote; rows that need another word set their own
        // before running.
        state.VerbWord = "Frob";
    }
};

TEST_P(BuiltinTest, AnswersWithItsReplyAndEndsTheTurnOnlyWhenTimePasses) {
    const Builtin& builtin = GetParam();
    builtin.command(ctx);
    EXPECT_EQ(narrativeText(), builtin.lines);
    // Ending the turn moves GameTurn from the fixture's 5 to 6; every other command must leave it
    // at 5.
    EXPECT_EQ(state.GameTurn, builtin.endsTurn ? 6 : 5);
    std::vector<std::string> calls;
    // Drops the turn-end status text, prompt, item-list and compass calls, which every finished
    // turn makes, so each row lists only what its command itself calls.
    for (const std::string& call : windows.calls)
        if (call != "SetStatusText 3: Turn 6" && call != "SetPrompt: What now?" &&
            !call.starts_with("SetItemList") && !call.starts_with("SetCompassButtons"))
            calls.push_back(call);
    EXPECT_EQ(calls, builtin.windows);
}

// Expected from every row whose refusal resets the screen cursor (Take, the not-carried Drop, and
// the handler-only verb).
const std::string defaultCursor = "SetScreenCursor Default";

INSTANTIATE_TEST_SUITE_P(
    Replies, BuiltinTest,
    ::testing::ValuesIn(std::vector<Builtin>{
        {"Take of a carried item: reply 12",
         [](EngineContext& c) {
             DoTake(c, {1, KindObject});
         },
         {"You already have brass lamp.<BR>"},
         false,
         {defaultCursor}},
        {"Take of scenery: reply 5 with The",
         [](EngineContext& c) {
             DoTake(c, {1, KindScenery});
         },
         {"You cannot take The stone well.<BR>"},
         false,
         {defaultCursor}},
        {"Take of a person: reply 5 with the bare name",
         [](EngineContext& c) {
             DoTake(c, {3, KindPerson});
         },
         {"You cannot take ghost.<BR>"},
         false,
         {defaultCursor}},
        {"Drop of an item not carried: reply 13",
         [](EngineContext& c) {
             DoDrop(c, {4, KindObject});
         },
         {"You do not have apple (bitten).<BR>"},
         false,
         {defaultCursor}},
        {"Drop built in: reply 11 at the end of the turn",
         [](EngineContext& c) {
             // The rope is carried, so the drop succeeds; its reply comes with the turn's end,
             // which makes no cursor call.
             DoDrop(c, {6, KindObject});
         },
         {"You drop rope.<BR>"},
         true,
         {}},
        {"Examine without a procedure: reply 14",
         [](EngineContext& c) {
             DoExamine(c, {4, KindObject});
         },
         {"You see nothing special about apple (bitten).<BR>"},
         false,
         {}},
        {"Look at an item runs its Examine procedure",
         [](EngineContext& c) {
             RunVerbOnItems(c, VerbLook, {1, KindObject}, NoItemRef);
         },
         {"The lamp is polished brass.<BR>"},
         true,
         {}},
        {"Talk with a procedure: reply 16 at once, the procedure's message at the end",
         [](EngineContext& c) {
             DoTalk(c, {2, KindPerson});
         },
         {"Zoë turns back to work.<BR>", "Zoë nods at you.<BR>"},
         true,
         {}},
        {"Talk without a procedure: reply 15 with the display name",
         [](EngineContext& c) {
             DoTalk(c, {3, KindPerson});
         },
         {"the ghost has nothing to say.<BR>"},
         false,
         {}},
        {"Use without a procedure: the status bar",
         [](EngineContext& c) {
             DoUse(c, {4, KindObject});
         },
         {},
         false,
         {"SetStatusText 0: Use EnvironmentInventory with..."}},
        {"verb 6 without a procedure: the default cursor",
         [](EngineContext& c) {
             DoHandlerOnlyVerb(c, {7, KindObject});
         },
         {},
         false,
         {defaultCursor}},
        {"an item out of reach: reply 4 with its display name",
         [](EngineContext& c) {
             RunVerbOnItems(c, VerbExamine, {3, KindPerson}, NoItemRef);
         },
         {"the ghost is out of reach.<BR>"},
         false,
         {}},
        {"a second item out of reach: reply 4 and nothing else",
         [](EngineContext& c) {
             // Verb 51 on the apple with the ghost as the second item: the ghost is out of reach,
             // so only its reach reply appears and no turn passes.
             RunVerbOnItems(c, 51, {4, KindObject}, {3, KindPerson});
         },
         {"the ghost is out of reach.<BR>"},
         false,
         {}},
        {"an unknown verb: reply 1 with the typed word",
         [](EngineContext& c) { RunVerbWithoutObject(c, 999); },
         {"You do not know how to Frob.<BR>"},
         false,
         {}},
        {"a verb without DefaultVerb",
         [](EngineContext& c) {
             // Changes the word for this row only, so the prompt reads "Take what?" instead of
             // quoting "Frob".
             c.State.VerbWord = "Take";
             RunVerbWithoutObject(c, VerbTake);
         },
         {"Take what?<BR>"},
         false,
         {}},
        {"Wait: reply 17",
         [](EngineContext& c) { RunVerbWithoutObject(c, VerbWait); },
         {"Time passes.<BR>"},
         true,
         {}},
        {"Inventory: the inventory sentence",
         [](EngineContext& c) { RunVerbWithoutObject(c, VerbInventory); },
         {"You are carrying the <a href=\"1:1:1\">brass lamp</a> and <a "
          "href=\"1:1:6\">rope</a>. <BR>"},
         false,
         {}},
        {"Look: the room again with its picture",
         [](EngineContext& c) { RunVerbWithoutObject(c, VerbLook); },
         {"<p ALIGN=CENTER><img src = 1></p>You stand in a small walled garden.  Roses climb "
          "the old walls. " +
              gardenSeen + "<BR>",
          "The roses need water.<BR>"},
         false,
         {}},
        {"a verb below 50 on an item without a built-in command: nothing",
         [](EngineContext& c) {
             // Verb 5 is below 50 and has no built-in command for an item, so it adds no
             // narrative, makes no window call and passes no turn.
             RunVerbOnItems(c, 5, {1, KindObject}, NoItemRef);
         },
         {},
         false,
         {}},
    }),
    [](const ::testing::TestParamInfo<Builtin>& builtin) {
        // The suite names its cases by their index; PrintTo supplies the readable description when
        // a case fails.
        return "case" + std::to_string(builtin.index);
    });

TEST_F(CommandTest, ExamineAndTalkMarkTheItemExaminedOrTalkedTo) {
    DoExamine(ctx, {4, KindObject}); // without a procedure
    EXPECT_TRUE(HasProperty(dm, {4, 1}, BitVisited));
    DoExamine(ctx, {1, KindObject}); // with one
    EXPECT_TRUE(HasProperty(dm, {1, 1}, BitVisited));
    DoTalk(ctx, {3, KindPerson}); // without a procedure
    EXPECT_TRUE(HasProperty(dm, {3, 3}, BitVisited));
}

TEST_F(CommandTest, TakingAnObjectWeighsItAgainstTheStrength) {
    // The apple weighs 3; the lamp (5) and the rope (3) make 8 carried.
    dm.SkeletonDB.run("UPDATE o SET OWeight = 3 WHERE ONum IN (4, 6)");
    // The 8 already carried plus the apple's 3 make 11, which is over a strength of 10, so the
    // take is refused.
    state.Strength = 10;
    DoTake(ctx, {4, KindObject});
    EXPECT_EQ(narrativeText(),
              std::vector<std::string>{"apple (bitten) is too heavy for you.<BR>"});
    // The refused apple stays in room 3, yet the turn still advances, as the next assertion
    // checks.
    EXPECT_EQ(ItemRoom(dm, {4, 1}), 3);
    EXPECT_EQ(state.GameTurn, 6) << "trying takes a turn";

    // Clearing the narrative leaves the second attempt's reply alone for the comparison.
    state.NarrativeList.clear();
    // The total of 11 now equals the strength, so the take succeeds and the apple's room becomes
    // 1.
    state.Strength = 11;
    DoTake(ctx, {4, KindObject});
    EXPECT_EQ(narrativeText(), std::vector<std::string>{"You take apple (bitten).<BR>"});
    EXPECT_EQ(ItemRoom(dm, {4, 1}), 1);
    // Each attempt took a turn, so two attempts bring the game from 5 to 7.
    EXPECT_EQ(state.GameTurn, 7);
}

} // namespace

} // namespace vesk
