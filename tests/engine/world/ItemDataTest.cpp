// Item data: property and knowledge bits, and the four setters, which change only values the
// game has named and rows that exist.
#include "WorldTest.h"

namespace vesk {
namespace {

using ItemDataTest = WorldTest;

// An exponent of 0 gives 1, and so does the negative exponent -1. A negative base keeps its sign
// on odd powers: (-3)^3 = -27.
TEST(IntPower, MultipliesTheBase) {
    EXPECT_EQ(IntPower(2, 0), 1);
    EXPECT_EQ(IntPower(2, 10), 1024);
    EXPECT_EQ(IntPower(-3, 3), -27);
    EXPECT_EQ(IntPower(2, 30), 1073741824);
    EXPECT_EQ(IntPower(7, -1), 1);
}

// Bits are read from the row's stored number. The lamp's 6 is binary 110, so bit 0 is clear, bits
// 1 and 2 are set and bit 3 is clear. Any bit outside 0..30, or any item without a row, reads as
// false.
TEST_F(ItemDataTest, BitsReadFromTheirRows) {
    const struct {
        const char* what;
        int item, kind, bit;
        bool set;
    } properties[] = {
        {"the lamp's light (6 = bits 1 and 2)", 1, 1, 1, true},
        {"the lamp's seen bit", 1, 1, 2, true},
        {"the lamp not examined", 1, 1, 0, false},
        {"the shed is dark (2)", 5, 4, 1, true},
        {"the garden visited (1)", 3, 4, 0, true},
        {"no row: the coin", 5, 1, 2, false},
        {"the lamp's bit 3 is clear", 1, 1, 3, false},
        {"the well's seen bit", 1, 2, 2, true},
        {"bit 31 is outside 0..30", 1, 1, 31, false},
        {"bit -1", 1, 1, -1, false},
    };
    for (const auto& c : properties)
        EXPECT_EQ(HasProperty(dm, {c.item, c.kind}, c.bit), c.set) << c.what;

    // Knowledge is read for people by number. Person 2 has bit 0 set, while persons 3 and 1 have
    // no knowledge row and read false.
    EXPECT_TRUE(HasKnowledge(dm, 2, 0)) << "the gardener knows about the key";
    EXPECT_FALSE(HasKnowledge(dm, 2, 1));
    EXPECT_FALSE(HasKnowledge(dm, 3, 0)) << "the ghost has no knowledge row";
    EXPECT_FALSE(HasKnowledge(dm, 1, 0)) << "nor the player";
}

// Setting the apple's appearance to 0 renames it to "apple". Because it lies in the current room,
// only the environment flag is raised and no window is touched.
TEST_F(ItemDataTest, SetAppearanceRenamesTheItemAndFlagsWhereItIs) {
    state.CurrentRoom = 3;
    SetAppearance(ctx, {4, 1}, 0);
    EXPECT_EQ(itemData(4, 1, VerbAppearance), 0);
    EXPECT_EQ(kwName(4, 1), "apple");
    EXPECT_EQ(raisedFlags(), std::vector<int>{RefreshEnvironment});
    EXPECT_TRUE(windows.calls.empty());
}

// The raised flag follows where the item shows. A carried item marks the inventory, an item in the
// current room (even inside the chest) marks the environment, the current room itself marks its
// description, and anywhere else marks nothing.
TEST_F(ItemDataTest, SetAppearanceFlagsTheListOrDescriptionThatShowsTheItem) {
    const struct {
        const char* what;
        int item, kind, currentRoom;
        std::vector<int> flags;
    } cases[] = {
        {"carried: the inventory", 1, 1, 3, {RefreshInventory}},
        {"in the chest in the current room: the environment", 2, 1, 4, {RefreshEnvironment}},
        {"in the chest elsewhere: nothing", 2, 1, 3, {}},
        {"the current room: its description", 3, 4, 3, {RefreshDescription}},
        {"another room: nothing", 3, 4, 4, {}},
        {"a person in the current room", 2, 3, 3, {RefreshEnvironment}},
    };
    for (const auto& c : cases) {
        state.RefreshFlags = {};
        state.CurrentRoom = c.currentRoom;
        SetAppearance(ctx, {c.item, c.kind}, 1);
        EXPECT_EQ(itemData(c.item, c.kind, VerbAppearance), 1) << c.what;
        EXPECT_EQ(raisedFlags(), c.flags) << c.what;
    }
}

// Each of these leaves the apple's name, its appearance value and the flags as they were. That
// covers a value without a naming row, a value outside -32767..32767, an item without an
// appearance row, and a wrong kind.
TEST_F(ItemDataTest, UnnamedOrOutOfRangeValuesAndMissingRowsChangeNothing) {
    state.CurrentRoom = 3;
    const struct {
        const char* what;
        int item, kind, value;
    } cases[] = {
        {"appearance 3 has no naming row", 4, 1, 3},
        {"outside -32767..32767", 4, 1, 40000},
        {"the chest's named appearance, but no row to hold it", 3, 1, 1},
        {"the apple's appearance as scenery", 4, 2, 0},
    };
    for (const auto& c : cases) {
        SetAppearance(ctx, {c.item, c.kind}, c.value);
        EXPECT_EQ(kwName(4, 1), "apple (bitten)") << c.what;
        EXPECT_EQ(raisedFlags(), std::vector<int>{}) << c.what;
    }
    // The apple keeps appearance 1, and no row was created for the chest.
    EXPECT_EQ(itemData(4, 1, VerbAppearance), 1);
    EXPECT_EQ(itemData(3, 1, VerbAppearance), std::nullopt);
}

// Only states with a naming row are written: state 1 is kept and the unnamed 2 is refused. A
// missing row is not created. Setting state raises no flag and leaves the name unchanged.
TEST_F(ItemDataTest, SetStateWritesANamedStateOnly) {
    state.CurrentRoom = 4;
    SetState(ctx, {3, 1}, 1);
    EXPECT_EQ(itemData(3, 1, VerbState), 1);
    SetState(ctx, {3, 1}, 2);
    EXPECT_EQ(itemData(3, 1, VerbState), 1) << "state 2 of the chest is not named";
    SetState(ctx, {4, 1}, 0);
    EXPECT_EQ(itemData(4, 1, VerbState), std::nullopt) << "the apple has no state row";
    EXPECT_EQ(raisedFlags(), std::vector<int>{});
    EXPECT_EQ(kwName(3, 1), "oak chest");
}

// The conversation window is renamed only when it is showing and the partner is this same person:
// number 2 and kind 3. A room that is also numbered 2 does not match.
TEST_F(ItemDataTest, RenamingThePartnerOfTheShowingConversation) {
    state.CurrentRoom = 3;
    const struct {
        const char* what;
        bool showing;
        int partner, partnerKind;
        std::vector<std::string> calls;
    } cases[] = {
        {"the gardener is the partner", true, 2, 3, {"SetConversationName:   Zoë "}},
        {"the window is closed", false, 2, 3, {}},
        {"another person", true, 3, 3, {}},
        {"a room partner of the same number", true, 2, 4, {}},
    };
    for (const auto& c : cases) {
        state.Conversation.Showing = c.showing;
        state.Conversation.Partner = c.partner;
        state.Conversation.PartnerKind = c.partnerKind;
        windows.calls.clear();
        SetAppearance(ctx, {2, 3}, 1);
        EXPECT_EQ(windows.calls, c.calls) << c.what;
    }
}

// The steps build on one another. The lamp's 6 stays 6 when bit 2 is set and bit 0 cleared. It
// becomes 7 when bit 0 is set, then 3 when bit 2 is cleared, and repeating either step changes
// nothing. Bit 31 is ignored. Scenery bit 1 is not named, and the coin, which has no row, gets
// none.
TEST_F(ItemDataTest, SettingAndClearingABitAreIdempotent) {
    const struct {
        const char* what;
        int item, kind, bit;
        bool on;
        std::optional<int> value;
    } steps[] = {
        {"setting the lamp's set bit 2", 1, 1, 2, true, 6},
        {"clearing the lamp's clear bit 0", 1, 1, 0, false, 6},
        {"setting bit 0", 1, 1, 0, true, 7},
        {"setting it again", 1, 1, 0, true, 7},
        {"clearing bit 2", 1, 1, 2, false, 3},
        {"clearing it again", 1, 1, 2, false, 3},
        {"bit 1 of scenery is not named", 1, 2, 1, true, 4},
        {"bit 31", 1, 1, 31, true, 3},
        {"the coin has no row 14", 5, 1, 2, true, std::nullopt},
    };
    for (const auto& s : steps) {
        SetProperty(ctx, {s.item, s.kind}, s.bit, s.on);
        EXPECT_EQ(itemData(s.item, s.kind, VerbProperties), s.value) << s.what;
    }
}

// Of these changes, only the light bit, bit 1, raises a flag, and only where the item is shown.
// The carried lamp going out raises the inventory flag. Darkening the shed while in the garden
// raises none, though the bit still clears.
TEST_F(ItemDataTest, OnlyTheLightBitRefreshesTheViews) {
    state.CurrentRoom = 3;
    SetProperty(ctx, {1, 1}, 0, true);
    EXPECT_EQ(raisedFlags(), std::vector<int>{}) << "examined";
    SetProperty(ctx, {1, 1}, 1, false);
    EXPECT_FALSE(HasProperty(dm, {1, 1}, 1));
    EXPECT_EQ(raisedFlags(), std::vector<int>{RefreshInventory}) << "the carried lamp goes out";
    state.RefreshFlags = {};
    SetProperty(ctx, {5, 4}, 1, false);
    EXPECT_FALSE(HasProperty(dm, {5, 4}, 1));
    EXPECT_EQ(raisedFlags(), std::vector<int>{}) << "the shed is not the current room";
}

// Knowledge changes only with the naming row. Clearing bit 0 turns 1 into 0, the unnamed bit 1 is
// refused, and setting bit 0 gives 1 again. Person 3 gets no new row. No flag is raised.
TEST_F(ItemDataTest, SetKnowledgeNeedsThePeoplesNamingRow) {
    SetKnowledge(ctx, 2, 0, false);
    EXPECT_EQ(itemData(2, 3, VerbKnowledge), 0);
    SetKnowledge(ctx, 2, 1, true);
    EXPECT_EQ(itemData(2, 3, VerbKnowledge), 0) << "knowledge bit 1 is not named";
    SetKnowledge(ctx, 2, 0, true);
    EXPECT_EQ(itemData(2, 3, VerbKnowledge), 1);
    SetKnowledge(ctx, 3, 0, true);
    EXPECT_EQ(itemData(3, 3, VerbKnowledge), std::nullopt) << "no row is added";
    EXPECT_EQ(raisedFlags(), std::vector<int>{});
}

} // namespace
} // namespace vesk
