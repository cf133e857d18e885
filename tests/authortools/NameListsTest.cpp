// The shared name lists: filling them from the game database and looking names up.
#include "TestingViewsTest.h"
#include "names/NameListFilling.h"
#include "names/NameListLookup.h"

#include <vector>

namespace vesk {
namespace {

using NameListsTest = TestingViewsTest;

// A case is a list number with the exact entries it should hold after filling.
struct FilledList {
    const char* what;
    int list;
    NameList entries;
};

// The comparison ignores case, so "Zinc bar" follows "small key". "Ébène" starts with a UTF-8 byte
// above every ASCII letter, so it sorts last. Class entries keep the list number 15 in the level
// field and the class type (5 or 7) as the kind, ordered by number and then type.
TEST_F(NameListsTest, FillsEachListFromItsTable) {
    const FilledList cases[] = {
        {"objects: without case, equal names in key order, other bytes by value",
         1,
         {{"apple", {0, 4, 1}},
          {"Apple", {0, 7, 1}},
          {"brass lamp", {0, 1, 1}},
          {"coin", {0, 5, 1}},
          {"oak chest", {0, 3, 1}},
          {"rope", {0, 6, 1}},
          {"small key", {0, 2, 1}},
          {"small key", {0, 8, 1}},
          {"Zinc bar", {0, 9, 1}},
          {"Ébène box", {0, 10, 1}}}},
        {"scenery: an item in several rooms once",
         2,
         {{"ivy", {0, 3, 2}}, {"stone well", {0, 1, 2}}, {"window", {0, 2, 2}}}},
        {"people", 3, {{"gardener", {0, 2, 3}}, {"ghost", {0, 3, 3}}, {"player", {0, 1, 3}}}},
        {"rooms: from room 1 on, with their map level",
         4,
         {{"Attic", {2, 6, 4}},
          {"Carried", {0, 1, 4}},
          {"Garden", {1, 3, 4}},
          {"Hall", {1, 4, 4}},
          {"Inside the chest", {0, 20, 4}},
          {"Limbo", {0, 2, 4}},
          {"Porch", {1, 7, 4}},
          {"Shed", {1, 5, 4}}}},
        {"levels: three headers and the whole map as level 0",
         5,
         {{"Attic floor", {2, 2, 5}},
          {"Cellar", {3, 3, 5}},
          {"Ground floor", {1, 1, 5}},
          {"Whole map", {0, 0, 5}}}},
        {"conversations: a missing title row",
         6,
         {{"Ask the ghost", {0, 3, 10}},
          {"Chat with Zoë", {0, 1, 10}},
          {"Error retrieving dialogue name", {0, 2, 10}}}},
        {"classes: key order, the class type as kind",
         15,
         {{"Food", {15, 1, 5}},
          {"Friends", {15, 1, 7}},
          {"Portable", {15, 2, 5}},
          {"People", {15, 4, 7}}}},
    };
    for (const FilledList& c : cases) {
        NameList& list = *nameList(state, c.list);
        // A stale entry is planted so the check shows that filling replaces entries rather than
        // appending.
        list = {{"left over", {0, 99, 1}}};
        FillNameList(ctx, c.list);
        EXPECT_EQ(list, c.entries) << c.what;
        FillNameList(ctx, c.list); // refilling replaces the entries
        EXPECT_EQ(list, c.entries) << c.what << ", filled twice";
    }
}

// The table's filter would allow only one room, yet all ten objects are read, and the filter is
// still in place afterwards.
TEST_F(NameListsTest, FillingReadsEveryRowWhateverFilterTheTableHas) {
    dm.tblObj.setFilter(Filter::equals("ORm", 1));
    FillNameList(ctx, ObjectNamesList);
    EXPECT_EQ(state.ObjectNames.size(), 10u);
    ASSERT_EQ(dm.tblObj.filter().conditions().size(), 1u);
    EXPECT_EQ(dm.tblObj.filter().conditions()[0].column, "ORm");
}

// LayerNames1 is preset so that any write to it by an unknown list number would show.
TEST_F(NameListsTest, OtherListNumbersFillNothing) {
    state.LayerNames1 = {{"INTRO", {1, 0, 12}}};
    for (int list : {0, 7, 8, 9, 10, 11, 14, 16, -1})
        FillNameList(ctx, list);
    EXPECT_EQ(state.LayerNames1, (NameList{{"INTRO", {1, 0, 12}}}));
    EXPECT_TRUE(state.ObjectNames.empty());
}

struct ConversationCase {
    const char* what;
    int conversation;
    int layer;
    int slot;
    NameList layers;
    NameList choices;
};

// Slot 1 fills LayerNames1 and ChoiceNames1, and any other slot fills the second pair. Layers list
// every layer of the conversation, and choices list only the layer asked for. Long choices are cut
// to 30 characters, not bytes: "Ça, señor? Crème brûlée pour é" is 30 characters.
TEST_F(NameListsTest, ConversationListsOfOneSlot) {
    const ConversationCase cases[] = {
        {"second slot, choices in display order",
         1,
         1,
         2,
         {{"INTRO", {1, 0, 12}}, {"LAYER 1", {1, 1, 12}}, {"LAYER 2", {1, 2, 12}}},
         {{"Hello, Zoë.", {1, 2, 13}},
          {"What grows here?", {1, 1, 13}},
          {"Goodbye.", {1, 3, 13}},
          {"Where is the key?", {1, 4, 13}}}},
        {"first slot: inactive, long, no message, empty, two lines, chained",
         3,
         1,
         1,
         {{"INTRO", {3, 0, 12}}, {"LAYER 1", {3, 1, 12}}},
         {{"Hello, Zoë.", {1, 6, 13}},
          {"Tell me everything about the o", {1, 1, 13}},
          {"", {1, 2, 13}},
          {"", {1, 3, 13}},
          {"Ça, señor? Crème brûlée pour é", {1, 4, 13}},
          {"The gate is shut.", {1, 5, 13}}}},
        {"any slot but 1 is the second",
         1,
         2,
         5,
         {{"INTRO", {1, 0, 12}}, {"LAYER 1", {1, 1, 12}}, {"LAYER 2", {1, 2, 12}}},
         {{"Goodbye.", {2, 1, 13}}}},
        {"a conversation without rows", 9, 1, 1, {}, {}},
    };
    for (const ConversationCase& c : cases) {
        bool first = c.slot == 1;
        NameList& layers = first ? state.LayerNames1 : state.LayerNames2;
        NameList& choices = first ? state.ChoiceNames1 : state.ChoiceNames2;
        NameList& otherLayers = first ? state.LayerNames2 : state.LayerNames1;
        // The other slot's layers are set to a sentinel, to prove that filling one slot never
        // touches the other.
        const NameList untouched{{"untouched", {0, 0, 12}}};
        layers = {{"left over", {0, 9, 12}}};
        otherLayers = untouched;
        // The message builder's state is set to sentinels and checked after filling: choice texts
        // are built without disturbing it.
        state.MessageText = "pending";
        state.MessageLength = 7;
        state.MessageTruncate = 2;

        FillConversationLists(ctx, c.conversation, c.layer, c.slot);

        EXPECT_EQ(layers, c.layers) << c.what;
        EXPECT_EQ(choices, c.choices) << c.what;
        EXPECT_EQ(otherLayers, untouched) << c.what;
        EXPECT_EQ(state.MessageText, "pending") << c.what;
        EXPECT_EQ(state.MessageLength, 7) << c.what;
        EXPECT_EQ(state.MessageTruncate, 2) << c.what;
    }
    // A choice without a message builds none: no "unable to read" warning in testing mode.
    EXPECT_TRUE(windows.calls.empty());
}

// Every list except the empty ones is filled first, so lookups run against real entries. The
// result is an index into the list, or -1 if nothing matches.
TEST_F(NameListsTest, LookupsFindTheFirstEntryOfANumber) {
    for (int list : {1, 2, 3, 4, 5, 6, 15})
        FillNameList(ctx, list);
    struct Find {
        const char* what;
        int list;
        int number;
        int index;
    };
    // Number 8 is the second "small key" and sits at index 7. Number 1 in the class list matches
    // two entries, and the first of them, at index 0, wins.
    const Find finds[] = {
        {"the second of two equal names", 1, 8, 7},
        {"first object", 1, 4, 0},
        {"room", 4, 6, 0},
        {"the whole map", 5, 0, 3},
        {"class number 4", 15, 4, 3},
        {"class number 1: the first type", 15, 1, 0},
        {"no such object", 1, 99, -1},
        {"empty list", 7, 0, -1},
        {"list 11", 11, 1, -1},
        {"list 14", 14, 1, -1},
        {"list 0", 0, 1, -1},
        {"list 16", 16, 1, -1},
    };
    for (const Find& f : finds)
        EXPECT_EQ(FindInNameList(state, f.list, f.number), f.index) << f.what;

    struct ClassFind {
        int number;
        int kind;
        int index;
    };
    // Class lookups need both the number and the type. For example, class 4 exists only with type
    // 7.
    const ClassFind classes[] = {{1, 5, 0}, {1, 7, 1}, {4, 7, 3}, {4, 5, -1}, {3, 7, -1}};
    for (const ClassFind& f : classes)
        EXPECT_EQ(FindClassEntry(state, f.number, f.kind), f.index) << f.number << "/" << f.kind;

    EXPECT_EQ(nameList(state, 15), &state.ClassNames);
    // List 12 has no name list behind it, so nameList returns null.
    EXPECT_EQ(nameList(state, 12), nullptr);
}

// The two conversation fills make sure every list is non-empty before the switch, so the emptying
// can be seen.
TEST_F(NameListsTest, TestingModeOffEmptiesEveryList) {
    for (int list : AllNameLists)
        FillNameList(ctx, list);
    FillConversationLists(ctx, 1, 1, 1);
    FillConversationLists(ctx, 3, 1, 2);
    for (int list : AllNameLists)
        ASSERT_FALSE(nameList(state, list)->empty()) << list;

    // The next game is set up without testing mode: every list is asked for and emptied.
    state.TestingMode = false;
    for (int list : AllNameLists)
        FillNameList(ctx, list);
    for (int list : AllNameLists) {
        EXPECT_TRUE(nameList(state, list)->empty()) << list;
        // Emptied lists also make every lookup fail.
        EXPECT_EQ(FindInNameList(state, list, 1), -1) << list;
    }
    EXPECT_EQ(FindClassEntry(state, 1, 5), -1);
}

} // namespace
} // namespace vesk
