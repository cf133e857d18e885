// The actions on an item's data: appearance, state, property and knowledge bits, attitude and
// the active message.
#include "ActionTest.h"
#include "world/ItemData.h"

#include <optional>
#include <string>
#include <vector>

namespace vesk {
namespace {

class ItemActionsTest : public ActionTest {
protected:
    ItemActionsTest() : ActionTest({"actions.sql"}) {}

    // The row of a pseudo-verb of an item, after one action.
    struct Case {
        const char* what;
        int code;
        const char* params;
        int item;
        int kind;
        TPseudoVerb verb;
        std::optional<int> expected; // empty: the item has no row
    };

    template <std::size_t N> void expectRows(const Case (&cases)[N]) {
        for (const Case& c : cases)
            isolated([&] {
                act(c.code, c.params);
                EXPECT_EQ(ReadItemData(dm, {c.item, c.kind}, c.verb), c.expected) << c.what;
            });
    }
};

// The apple (object 4) has appearance 1 (its 0 and 1 are named), the chest (object 3) state 0
// (0 and 1 named) and no property bit, the lamp (object 1) property bits 1 and 2 (6); objects
// have property bits 0 to 2 named. The gardener (person 2) has knowledge bit 0, the only named
// one. GV 10 holds 1, GV 11 0, GV 12 the unnamed 10. The context's subject is the apple, its
// object the chest.
TEST_F(ItemActionsTest, AppearanceStatePropertyAndKnowledge) {
    setGv(10, 1);
    state.ProcContext = {4, 1, 3, 1, 3, 3, 0};
    const Case cases[] = {
        {"appearance: the constant P4 (P2 1)", 2, "4 1 1 0 0", 4, 1, VerbAppearance, 0},
        {"appearance: GV P4 (P2 2)", 2, "4 1 2 0 11", 4, 1, VerbAppearance, 0},
        {"appearance: GV P4 for any P2 but 1", 2, "4 1 7 0 11", 4, 1, VerbAppearance, 0},
        {"appearance: an unnamed constant", 2, "4 1 1 0 2", 4, 1, VerbAppearance, 1},
        {"appearance: GV 12 holds an unnamed value", 2, "4 1 2 0 12", 4, 1, VerbAppearance, 1},
        {"appearance: a context item reads GV P4 although P2 is 1", 2, "1 5 1 0 11", 4, 1,
         VerbAppearance, 0},
        {"state: the constant 1", 3, "3 1 1 0 1", 3, 1, VerbState, 1},
        {"state: the context object, GV 10", 3, "2 5 1 0 10", 3, 1, VerbState, 1},
        {"state: an unnamed state", 3, "3 1 1 0 2", 3, 1, VerbState, 0},
        {"property: P0 1 sets bit 2", 4, "1 0 2 0 3 1", 3, 1, VerbProperties, 4},
        {"property: P0 2 clears bit 1", 4, "2 0 1 0 1 1", 1, 1, VerbProperties, 4},
        {"property: any P0 but 1 clears", 4, "0 0 2 0 1 1", 1, 1, VerbProperties, 2},
        {"property: an unnamed bit", 4, "1 0 5 0 3 1", 3, 1, VerbProperties, 0},
        {"property: a context item takes the bit from GV P2", 4, "1 0 10 0 2 5", 3, 1,
         VerbProperties, 2},
        {"knowledge: P0 2 clears bit 0", 30, "2 0 0 0 2 3", 2, 3, VerbKnowledge, 0},
        {"knowledge: an object is no person", 30, "2 0 0 0 2 1", 2, 3, VerbKnowledge, 1},
        {"knowledge: an unnamed bit", 30, "1 0 3 0 2 3", 2, 3, VerbKnowledge, 1},
    };
    expectRows(cases);
}

// The gardener (person 2) is friendly (1), the ghost (person 3) hostile (-1); the player has no
// attitude row. The context's subject is the gardener.
TEST_F(ItemActionsTest, AttitudeStaysWithinHostileAndFriendly) {
    state.ProcContext = {2, 3, 0, 0, 3, 3, 0};
    const Case cases[] = {
        {"Improve on Friendly stays 1", 31, "2 0 2 3", 2, 3, VerbAttitude, 1},
        {"Worsen on Hostile stays -1", 31, "3 0 3 3", 3, 3, VerbAttitude, -1},
        {"Improve on Hostile", 31, "2 0 3 3", 3, 3, VerbAttitude, 0},
        {"Worsen on Friendly", 31, "3 0 2 3", 2, 3, VerbAttitude, 0},
        {"Set with P4 2: Neutral", 31, "1 0 2 3 2", 2, 3, VerbAttitude, 0},
        {"Set with P4 1: Hostile", 31, "1 0 2 3 1", 2, 3, VerbAttitude, -1},
        {"Set with P4 3: Friendly", 31, "1 0 3 3 3", 3, 3, VerbAttitude, 1},
        {"Set with P4 7 is kept to Friendly", 31, "1 0 3 3 7", 3, 3, VerbAttitude, 1},
        {"Set with P4 -5 is kept to Hostile", 31, "1 0 2 3 -5", 2, 3, VerbAttitude, -1},
        {"an unknown change P0 4", 31, "4 0 2 3 1", 2, 3, VerbAttitude, 1},
        {"the context subject", 31, "3 0 1 5", 2, 3, VerbAttitude, 0},
        {"an object is no person", 31, "1 0 2 1 1", 2, 3, VerbAttitude, 1},
        {"a person without the row gets none", 31, "1 0 1 3 3", 1, 3, VerbAttitude, std::nullopt},
    };
    expectRows(cases);
}

TEST_F(ItemActionsTest, AChangedAttitudeShowsOnlyWhileTheConversationShowsThatPerson) {
    const TConversationState withGardener{1, 2, 3, 1, true, true};
    TConversationState speakerHidden = withGardener;
    speakerHidden.SpeakerShown = false;
    TConversationState closed = withGardener;
    closed.Showing = false;
    TConversationState withRoom = withGardener;
    withRoom.PartnerKind = 4;
    const struct {
        const char* what;
        TConversationState conversation;
        const char* params;
        std::vector<std::string> calls;
    } cases[] = {
        {"the partner worsens", withGardener, "3 0 2 3", {"ShowAttitude 0"}},
        {"the partner set hostile", withGardener, "1 0 2 3 1", {"ShowAttitude -1"}},
        {"the partner's attitude does not change", withGardener, "2 0 2 3", {}},
        {"another person changes", withGardener, "2 0 3 3", {}},
        {"the speaker panel is hidden", speakerHidden, "3 0 2 3", {}},
        {"the window is closed", closed, "3 0 2 3", {}},
        {"the partner is room 2", withRoom, "3 0 2 3", {}},
    };
    for (const auto& c : cases)
        isolated([&] {
            state.Conversation = c.conversation;
            act(31, c.params);
            EXPECT_EQ(windows.calls, c.calls) << c.what;
        });
}

// The ghost (person 3, in the hall) shows message 63; the apple has no active-message row, the
// well (scenery) has one. GV 12 holds 10, GV 13 -7.
TEST_F(ItemActionsTest, ActiveMessageTakesOnlyMessageNumbers) {
    state.ProcContext = {3, 3, 0, 0, 4, 4, 0};
    const Case cases[] = {
        {"the constant P3", 34, "3 3 1 64", 3, 3, VerbActiveMessage, 64},
        {"GV P3 (P2 2)", 34, "3 3 2 12", 3, 3, VerbActiveMessage, 10},
        {"0: no message", 34, "3 3 1 0", 3, 3, VerbActiveMessage, 0},
        {"32767", 34, "3 3 1 32767", 3, 3, VerbActiveMessage, 32767},
        {"32768 is refused", 34, "3 3 1 32768", 3, 3, VerbActiveMessage, 63},
        {"-1 is refused", 34, "3 3 1 -1", 3, 3, VerbActiveMessage, 63},
        {"GV 13 holds -7", 34, "3 3 2 13", 3, 3, VerbActiveMessage, 63},
        {"the context subject", 34, "1 5 1 64", 3, 3, VerbActiveMessage, 64},
        {"an item without the row gets none", 34, "4 1 1 64", 4, 1, VerbActiveMessage,
         std::nullopt},
        {"scenery has none", 34, "1 2 1 64", 1, 2, VerbActiveMessage, 60},
    };
    expectRows(cases);
}

TEST_F(ItemActionsTest, AnActiveMessageInTheCurrentRoomRedoesItsDescription) {
    const struct {
        const char* what;
        int currentRoom;
        const char* params;
        std::vector<int> flags;
    } cases[] = {
        {"the ghost in the hall, the current room", 4, "3 3 1 64", {RefreshDescription}},
        {"the ghost in the hall, elsewhere", 3, "3 3 1 64", {}},
        {"a refused message", 4, "3 3 1 -1", {}},
    };
    for (const auto& c : cases)
        isolated([&] {
            state.CurrentRoom = c.currentRoom;
            act(34, c.params);
            EXPECT_EQ(raisedFlags(), c.flags) << c.what;
        });
}

} // namespace
} // namespace vesk
