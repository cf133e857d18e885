// The reports of the item list: an item's details and the global variables.
#include "ItemListTest.h"
#include "itemlist/Report.h"

namespace vesk {
namespace {

using ItemReportsTest = ItemListTest;

// A report line is a label followed by text. An empty line is a blank separator, and an entry is
// indented text with no label.
ReportLine empty() {
    return {};
}
ReportLine entry(const char* text) {
    return {"", text};
}

// Headers that own a list (Properties Set) carry empty text, and their items follow as entries. An
// Active Message of 0 has no entry under it, while the active task 9 is followed by its text.
TEST_F(ItemReportsTest, AnObjectShowsItsRoomValuesBitsMessageAndTask) {
    const Report expected{"Details of Object: brass lamp",
                          {{"Room: ", "Carried"},
                           empty(),
                           {"Appearance: ", "Description not found"},
                           empty(),
                           {"State: ", "Description not found"},
                           empty(),
                           {"Properties Set: ", ""},
                           entry("   Light source"),
                           entry("   Seen"),
                           empty(),
                           {"Active Message: ", "0"},
                           empty(),
                           {"Active Task: ", "9"},
                           entry("   Lamp flickers")}};
    EXPECT_EQ(ItemDetailsReport(ctx, {1, 1}), expected);
}

// The message text and length are set to sentinels beforehand and checked afterwards. This proves
// that building message 114 for the report leaves the game's own builder state as it was.
TEST_F(ItemReportsTest, AnActiveMessageKeepsItsLineBreakAndTheBuilderItsText) {
    state.MessageText = "kept";
    state.MessageLength = 4;
    const Report expected{"Details of Object: music box",
                          {{"Room: ", "Hall"},
                           empty(),
                           {"Appearance: ", "Description not found"},
                           empty(),
                           {"State: ", "Description not found"},
                           empty(),
                           {"Properties Set: ", ""},
                           empty(),
                           {"Active Message: ", "114"},
                           entry("   Line one\nline two"),
                           empty(),
                           {"Active Task: ", "0"}}};
    EXPECT_EQ(ItemDetailsReport(ctx, {12, 1}), expected);
    EXPECT_EQ(state.MessageText, "kept");
    EXPECT_EQ(state.MessageLength, 4);
}

// Room 40 has no name row, so it is shown as "Room 40". Scenery gets "Room(s)" in place of "Room"
// and has no Active Message section.
TEST_F(ItemReportsTest, SceneryListsEveryRoomItStandsIn) {
    const Report expected{"Details of Scenery: cobweb",
                          {{"Room(s): ", ""},
                           entry("   Limbo"),
                           entry("   Porch"),
                           entry("   Room 40"),
                           empty(),
                           {"Appearance: ", "Description not found"},
                           empty(),
                           {"State: ", "Description not found"},
                           empty(),
                           {"Properties Set: ", ""},
                           empty(),
                           {"Active Task: ", "0"}}};
    EXPECT_EQ(ItemDetailsReport(ctx, {4, 2}), expected);
}

// A knowledge bit whose description row is missing still gets an entry, "Description not found".
// An attitude without a value reads "Value not found".
TEST_F(ItemReportsTest, APersonShowsKnowledgeAndAttitude) {
    const Report hermit{"Details of Person: hermit",
                        {{"Room: ", "Boathouse"},
                         empty(),
                         {"Appearance: ", "Description not found"},
                         empty(),
                         {"State: ", "Description not found"},
                         empty(),
                         {"Properties Set: ", ""},
                         entry("   Talked to"),
                         empty(),
                         {"Knowledge Set: ", ""},
                         entry("   Knows about the key"),
                         entry("   Description not found"),
                         empty(),
                         {"Attitude: ", "Value not found"},
                         empty(),
                         {"Active Message: ", "0"},
                         empty(),
                         {"Active Task: ", "0"}}};
    EXPECT_EQ(ItemDetailsReport(ctx, {4, 3}), hermit);

    // Only the ghost's lines from index 8 onward are compared: the knowledge, attitude, message
    // and task sections.
    const std::vector<ReportLine> ghostFrom8{{"Knowledge Set: ", ""},
                                             empty(),
                                             {"Attitude: ", "Hostile"},
                                             empty(),
                                             {"Active Message: ", "63"},
                                             entry("   A pale ghost drifts near the ladder."),
                                             empty(),
                                             {"Active Task: ", "0"}};
    const Report ghost = ItemDetailsReport(ctx, {3, 3});
    EXPECT_EQ(ghost.Caption, "Details of Person: ghost");
    // The size is asserted first so that the slice from begin() + 8 stays in range.
    ASSERT_EQ(ghost.Lines.size(), 16u);
    EXPECT_EQ(std::vector<ReportLine>(ghost.Lines.begin() + 8, ghost.Lines.end()), ghostFrom8);
}

// A room report has no Room line but ends with Contents. Objects come first, then scenery, then
// people. The player comes before the gardener, which is not the name order the name lists use.
TEST_F(ItemReportsTest, ARoomListsObjectsThenSceneryThenPeople) {
    const Report expected{"Details of Room: Garden",
                          {{"Appearance: ", "Description not found"},
                           empty(),
                           {"State: ", "Description not found"},
                           empty(),
                           {"Properties Set: ", ""},
                           entry("   Visited"),
                           empty(),
                           {"Active Task: ", "0"},
                           empty(),
                           {"Contents: ", ""},
                           entry("   apple"),
                           entry("   coin"),
                           entry("   stone well"),
                           entry("   player"),
                           entry("   gardener")}};
    EXPECT_EQ(ItemDetailsReport(ctx, {3, 4}), expected);
}

// Kinds 1 to 4 with an unknown number give no caption and a single line. The level kind 5 gives an
// entirely empty report.
TEST_F(ItemReportsTest, MissingItemsCannotBeLocated) {
    const struct {
        int kind;
        const char* line;
    } cases[] = {
        {1, "Unable to locate Object 99"},
        {2, "Unable to locate Scenery 99"},
        {3, "Unable to locate Person 99"},
        {4, "Unable to locate Room 99"},
    };
    for (const auto& c : cases) {
        const Report report = ItemDetailsReport(ctx, {99, c.kind});
        EXPECT_EQ(report.Caption, std::nullopt) << c.line;
        EXPECT_EQ(report.Lines, std::vector<ReportLine>{entry(c.line)});
    }
    EXPECT_EQ(ItemDetailsReport(ctx, {1, 5}), Report{});
}

// There are 35 lines, labelled GV01 to GV35 with two digits. A variable with a name row shows ":
// name = value" and one without shows ": Not found". GV05 shows only " = 3".
TEST_F(ItemReportsTest, TheGlobalVariablesReportHasThirtyFiveLines) {
    const Report report = GlobalVariablesReport(dm);
    EXPECT_EQ(report.Caption, "Details of GVs");
    ASSERT_EQ(report.Lines.size(), 35u);
    const std::vector<ReportLine> first{
        {"GV01", ": Times the bell rang = 0"},
        {"GV02", ": Apples left on the tree = 5"},
        {"GV03", ": Not found"},
        {"GV04", ": Not found"},
        {"GV05", " = 3"},
        {"GV06", ": Not found"},
        {"GV07", ": Not found"},
        {"GV08", ": Not found"},
        {"GV09", ": Not found"},
        {"GV10", ": Not found"},
    };
    EXPECT_EQ(std::vector<ReportLine>(report.Lines.begin(), report.Lines.begin() + 10), first);
    // Index 30 holds GV31, because the labels count from 1.
    EXPECT_EQ(report.Lines[30], (ReportLine{"GV31", ": Current style = 0"}));
    EXPECT_EQ(report.Lines[34], (ReportLine{"GV35", ": Not found"}));
}

} // namespace
} // namespace vesk
