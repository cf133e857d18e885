// Step captions in the running player: names from the filled name lists and the game
// database, texts built without disturbing the message being built.
#include "captions/DataCaptionSource.h"

#include "TestingViewsTest.h"
#include "captions/StepCaptions.h"
#include "names/NameListFilling.h"

namespace vesk {
namespace {

// Fixture that fills the name lists 1 to 6 and 15 after the base set-up, so every case below runs
// against lists already holding the test game's names.
class DataCaptionSourceTest : public TestingViewsTest {
protected:
    void SetUp() override {
        TestingViewsTest::SetUp();
        // Runs after the base SetUp, so the lists are filled from the context it prepared.
        for (int list : {1, 2, 3, 4, 5, 6, 15})
            FillNameList(ctx, list);
    }

    // Made with the fixture, before SetUp fills any list; the captions below still carry the
    // names, so they are looked up when DescribeStep runs.
    DataCaptionSource source{ctx};
};

// One row: `what` labels a failure, `step` is the record given to DescribeStep, and `caption` is
// the exact text expected.
struct Case {
    const char* what;
    TTreeData step;
    const char* caption;
};

TEST_F(DataCaptionSourceTest, CaptionsFromTheGame) {
    // The rows marked missing expect the fallback text in place of a name, and the rows with
    // accented names expect those letters unchanged in the caption.
    const Case cases[] = {
        {"appearance name", {3, 1, 2, {4, 1, 1, 0, 1, 0}}, "apple has Appearance 'bitten'"},
        {"missing appearance name",
         {3, 1, 2, {4, 1, 1, 0, 5, 0}},
         "apple has Appearance Invalid Check : Missing Appearance"},
        {"property name of a kind",
         {5, 0, 4, {1, 0, 1, 0, 1, 1}},
         "Set Property 'Light source' for brass lamp"},
        {"knowledge name",
         {3, 1, 11, {2, 3, 1, 0, 0, 0}},
         "gardener has Knowledge 'Knows about the key'"},
        {"message", {5, 0, 1, {60, 0, 1, 0, 0, 0}}, "Show Msg 60, Link 0"},
        {"missing message", {5, 0, 1, {199, 0, 1, 0, 0, 0}}, "Invalid Action : Missing Msg (199)"},
        {"title over two paragraphs",
         {5, 0, 13, {60, 110, 1, 0, 0, 0}},
         "Cut Scene 60, Link 0, entitled 'Before.  A new paragraph.  Then more'"},
        {"title with a line break",
         {5, 0, 13, {60, 114, 1, 0, 0, 0}},
         "Cut Scene 60, Link 0, entitled 'Line one line two'"},
        {"picture", {5, 0, 50, {1, 0, 0, 0, 0, 0}}, "Show Image roses.png"},
        {"missing picture", {5, 0, 50, {9, 0, 0, 0, 0, 0}}, "Show Image "},
        {"sound", {5, 0, 59, {1, 0, 0, 0, 0, 0}}, "Play Sound chime"},
        {"missing sound", {5, 0, 59, {9, 0, 0, 0, 0, 0}}, "Play Sound <None>"},
        {"conversation",
         {5, 0, 23, {1, 0, 1, 0, 0, 0}},
         "Open Conversation 'Chat with Zoë' & show Attitude - END ALL PROCEDURES"},
        {"conversation without a title",
         {5, 0, 23, {2, 0, 0, 0, 0, 0}},
         "Open Conversation 'Error retrieving dialogue name' & hide Attitude - END ALL "
         "PROCEDURES"},
        {"choice",
         {3, 1, 26, {1, 0, 1, 0, 2, 1}},
         "Choice 'Hello, Zoë.' in LAYER 1 of Conv 'Chat with Zoë' is Active"},
        {"choice of another conversation",
         {5, 0, 41, {3, 0, 1, 0, 4, 0}},
         "Set Choice 'Ça, señor? Crème brûlée pour é' in LAYER 1 of Conv 'Ask the ghost' to "
         "Inactive"},
        {"item name in a SWITCH",
         {200, 0, 0, {1, 1, 0, 0, 0, 0}},
         "SWITCH on room of object : brass lamp"},
        {"item name by appearance in a CASE",
         {211, 0, 0, {4, 1, 0, 0, 0, 0}},
         "CASE : Item is apple (bitten)"},
        {"room's name in a CASE",
         {210, 0, 0, {3, 0, 0, 0, 0, 0}},
         "CASE : Location You stand in a small walled garden.  Roses climb the old walls."},
        {"class", {101, 0, 0, {1, 7, 0, 0, 0, 0}}, "Friends"},
        {"room", {106, 0, 0, {3, 0, 0, 0, 0, 0}}, "Garden"},
        {"map level", {5, 0, 14, {3, 4, 1, 1, 3, 0}}, "Move Garden to co-ordinates [1,1], Cellar"},
    };
    for (const Case& c : cases) {
        // The message state is set to a marker before each case, so any write to it by
        // DescribeStep shows up as a mismatch below.
        state.MessageText = "pending";
        state.MessageLength = 7;
        state.MessageTruncate = 2;
        EXPECT_EQ(DescribeStep(source, c.step), c.caption) << c.what;
        EXPECT_EQ(state.MessageText, "pending") << c.what;
        EXPECT_EQ(state.MessageLength, 7) << c.what;
        EXPECT_EQ(state.MessageTruncate, 2) << c.what;
    }
    // Building captions must open no window or dialog, so the fake windows record no call.
    EXPECT_TRUE(windows.calls.empty());
}

TEST_F(DataCaptionSourceTest, WithoutTestingModeNamesAreMissing) {
    // Refilling with TestingMode off must leave the names SetUp put in the lists unusable, since
    // the captions below expect the missing-name texts.
    state.TestingMode = false;
    for (int list : {1, 2, 3, 4, 5, 6, 15})
        FillNameList(ctx, list);
    // An object-in-room check whose object and room both fall back, each with the check's own
    // missing text.
    EXPECT_EQ(DescribeStep(source, {3, 1, 1, {1, 1, 1, 1, 3, 4}}),
              "Invalid Check : Missing Object is in Invalid Check : Missing Room");
    // A class step falls back to the step's missing text rather than the check's.
    EXPECT_EQ(DescribeStep(source, {101, 0, 0, {1, 5, 0, 0, 0, 0}}),
              "Invalid Step : Missing Class");
}

} // namespace
} // namespace vesk
