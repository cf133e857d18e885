// Global variables, the procedure context and the value forms of step parameters.
#include "ProcedureTest.h"
#include "procedures/Context.h"
#include "procedures/ValueForms.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace vesk {
namespace {

using GlobalValuesTest = ProcedureTest;

// Only rows with positive numbers are the game's own: a missing row, an empty value, number 0 and
// the negative system rows all read 0, even row -9, which holds 1.
TEST_F(GlobalValuesTest, ReadsOnlyTheGamesOwnRows) {
    const struct {
        const char* what;
        int number;
        int value;
    } cases[] = {
        {"a row", 12, 10},         {"a negative value", 13, -7},
        {"an empty value", 14, 0}, {"a missing row", 99, 0},
        {"number 0", 0, 0},        {"a system row (-9 holds 1)", -9, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetGlobalValue(dm, c.number), c.value) << c.what;
}

// Stored values must lie within -32767 to 32767; a refused value leaves the row as it was, so row
// 12 keeps its 10, and two to the power 32 is refused rather than cut down to 32 bits.
TEST_F(GlobalValuesTest, WritesOnlyValuesInRangeIntoExistingRows) {
    const struct {
        const char* what;
        int number;
        std::int64_t value;
        int stored; // the value of the row afterwards
    } cases[] = {
        {"the highest value", 10, 32767, 32767},
        {"the lowest value", 10, -32767, -32767},
        {"-32768 is refused", 12, -32768, 10},
        {"32768 is refused", 12, 32768, 10},
        {"a value beyond 32 bits is refused", 12, std::int64_t{1} << 32, 10},
        {"an empty row gets a value", 14, 3, 3},
    };
    for (const auto& c : cases) {
        SetGlobalValue(dm, c.number, c.value);
        EXPECT_EQ(GetGlobalValue(dm, c.number), c.stored) << c.what;
    }

    // Rows are never created, and system rows are not the game's variables.
    SetGlobalValue(dm, 99, 5);
    EXPECT_FALSE(dm.tblGV.findKey({99}));
    SetGlobalValue(dm, -11, 5);
    SetGlobalValue(dm, 0, 5);
    ASSERT_TRUE(dm.tblGV.findKey({-11}));
    EXPECT_EQ(dm.tblGV.field("GVVal").asInt(), 0);
    EXPECT_FALSE(dm.tblGV.findKey({0}));
}

// The context holds subject number and kind, object number and kind, action room, person room and
// direction; kind 5 marks a reference into it, so item reference 2 gives the object {2, 3}.
TEST_F(GlobalValuesTest, ItemReferencesResolveThroughTheContext) {
    SetContext(state, {6, 1, 2, 3, 4, 5, 7});
    EXPECT_EQ(state.ProcContext, (TProcedureContext{6, 1, 2, 3, 4, 5, 7}));
    const struct {
        const char* what;
        std::int32_t number;
        std::int32_t kind;
        TRefOffset offset;
        ItemRef item;
    } cases[] = {
        {"a plain item", 3, 2, ItemParameter, {3, 2}},
        {"a plain room", 9, 4, RoomParameter, {9, 4}},
        {"subject", 1, 5, ItemParameter, {6, 1}},
        {"object", 2, 5, ItemParameter, {2, 3}},
        {"action room", 3, 5, ItemParameter, {4, 4}},
        {"person room", 4, 5, ItemParameter, {5, 4}},
        {"direction", 5, 5, ItemParameter, {7, 0}},
        {"room parameter 1: action room", 1, 5, RoomParameter, {4, 4}},
        {"room parameter 2: person room", 2, 5, RoomParameter, {5, 4}},
        {"reference 0", 0, 5, ItemParameter, {-1, -1}},
        {"reference 6", 6, 5, ItemParameter, {-1, -1}},
        {"room reference 4", 4, 5, RoomParameter, {-1, -1}},
        {"the largest reference",
         std::numeric_limits<std::int32_t>::max(),
         5,
         RoomParameter,
         {-1, -1}},
    };
    // The item number is read from the parameter just before the kind's index, so with index 3 it
    // comes from params[2].
    for (const auto& c : cases) {
        // The pair stands in parameters 2 and 3, as with the kind's index 3.
        const std::array<std::int32_t, 6> params{0, 0, c.number, c.kind, 0, 0};
        // References outside 1 to 5 for items, or 1 to 2 for rooms, resolve to {-1, -1}; that
        // includes the largest 32-bit value.
        EXPECT_EQ(ResolveItemRef(state, params, 3, c.offset), c.item) << c.what;
    }
    // With index 1 the pair is params[0] and params[1], here reference 1 of kind 5, which gives
    // the subject; index 6 has no kind parameter and resolves to no item.
    EXPECT_EQ(ResolveItemRef(state, {1, 5, 0, 0, 0, 0}, 1, ItemParameter), (ItemRef{6, 1}));
    EXPECT_EQ(ResolveItemRef(state, {1, 5, 0, 0, 0, 0}, 6, ItemParameter), (ItemRef{-1, -1}));
    // Direction 11 is taken from the context's direction, 7, while 3 is returned unchanged.
    EXPECT_EQ(ResolveDirection(state, 11), 7);
    EXPECT_EQ(ResolveDirection(state, 3), 3);
}

// Operations 0 to 4 are set, add, subtract, multiply and divide, all done in 64 bits, so 65536
// times 65536 gives two to the power 32; division truncates toward zero, so -7 over 2 is -3.
TEST(Arithmetic, WorksInSixtyFourBitsAndRefusesDivisionByZero) {
    const struct {
        const char* what;
        std::int64_t current;
        int op;
        std::int64_t operand;
        std::optional<std::int64_t> result;
    } cases[] = {
        {"set", 7, 0, 3, 3},
        {"add", 7, 1, 3, 10},
        {"subtract", 7, 2, 10, -3},
        {"multiply past 32 bits", 65536, 3, 65536, std::int64_t{1} << 32},
        {"divide", 10, 4, 4, 2},
        {"divide toward zero", -7, 4, 2, -3},
        {"divide by 0", 7, 4, 0, std::nullopt},
        {"unknown operation", 7, 5, 3, std::nullopt},
    };
    // Division by zero and operation 5 both give no result instead of a value.
    for (const auto& c : cases)
        EXPECT_EQ(ApplyArithmetic(c.current, c.op, c.operand), c.result) << c.what;
}

// Selectors 1 to 5 read a constant, a random number from 1 to the operand, a global variable, an
// appearance and a state; a random range of 0 or below reads 0.
TEST_F(GlobalValuesTest, ValueFormsReadTheirSources) {
    state.ProcContext = {6, 1, 0, 0, 0, 0, 0};
    const struct {
        const char* what;
        int selector;
        int operand;
        ItemRef item;
        int highest;
        std::optional<int> value;
    } cases[] = {
        {"constant", 1, 8, {}, 5, 8},
        {"random from 1 to 1", 2, 1, {}, 5, 1},
        {"random from 1 to 0", 2, 0, {}, 5, 0},
        {"random from 1 to -4", 2, -4, {}, 5, 0},
        {"GV", 3, 12, {}, 5, 10},
        {"appearance of the rope", 4, 6, {6, 1}, 5, 6},
        {"state of the key", 5, 2, {2, 1}, 5, -7},
        {"appearance of an item of kind 0", 4, 6, {6, 0}, 5, std::nullopt},
        {"state of an item of kind -1", 5, 6, {-1, -1}, 5, std::nullopt},
        {"unknown selector", 6, 8, {}, 5, 0},
        {"selector above those offered", 4, 6, {6, 1}, 3, 0},
    };
    // Appearance and state need an item of kind 1 and give no value for kinds 0 and -1; an unknown
    // selector, or one above the highest offered, reads 0 rather than no value.
    for (const auto& c : cases)
        EXPECT_EQ(ReadValueForm(ctx, c.selector, c.operand, c.item, c.highest), c.value) << c.what;

    // 50 draws with operand 6 check that every random value falls between 1 and 6.
    for (int draw = 0; draw < 50; ++draw) {
        const std::optional<int> value = ReadValueForm(ctx, ValueRandom, 6, {});
        ASSERT_TRUE(value);
        EXPECT_GE(*value, 1);
        EXPECT_LE(*value, 6);
    }
}

// Switch values number their selectors differently, from 1 to 4 as constant, global variable,
// appearance and state; other selectors, and an appearance out of range such as item 5, read 0.
TEST_F(GlobalValuesTest, SwitchValuesReadTheirSources) {
    const struct {
        const char* what;
        int selector;
        int operand;
        ItemRef item;
        int value;
    } cases[] = {
        {"constant", 1, 8, {}, 8},       {"GV", 2, 13, {}, -7},
        {"appearance", 3, 0, {6, 1}, 6}, {"appearance out of range reads 0", 3, 0, {5, 1}, 0},
        {"state", 4, 0, {2, 1}, -7},     {"other", 5, 8, {6, 1}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadSwitchValue(ctx, c.selector, c.operand, c.item), c.value) << c.what;
}

} // namespace
} // namespace vesk
