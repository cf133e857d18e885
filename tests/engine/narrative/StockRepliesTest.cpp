// Stock replies: a random wording of a kind, with the object's text and the narrator put in.
#include "narrative/StockReplies.h"

#include "EngineTest.h"

#include <map>
#include <string>
#include <vector>

namespace vesk {
namespace {

using StockRepliesTest = EngineTest;

// Kind 19 is not used by the fixture game; each case gives it one wording of its own.
constexpr int testKind = 19;

// "*" is replaced by the given text each time it occurs, and by nothing when the text is empty;
// "@" becomes "I" in the first person, otherwise "You" when the wording begins with it and "you"
// when it does not.
TEST_F(StockRepliesTest, PlaceholdersAndTheNarrationPerson) {
    struct Case {
        const char* wording;
        const char* text;
        bool firstPerson;
        const char* reply;
    } cases[] = {
        {"@ do not know how to *.", "xyzzy", false, "You do not know how to xyzzy."},
        {"@ do not know how to *.", "xyzzy", true, "I do not know how to xyzzy."},
        {"@ said @ would.", "", false, "You said You would."},
        {"@ said @ would.", "", true, "I said I would."},
        {"* is too heavy for @.", "The anvil", false, "The anvil is too heavy for you."},
        {"* is too heavy for @.", "The anvil", true, "The anvil is too heavy for I."},
        {"Nobody sees @ or @.", "", false, "Nobody sees you or you."},
        {"* and * again.", "Echo", false, "Echo and Echo again."},
        {"* is gone.", "", false, " is gone."},
        {"Time passes.", "ignored", false, "Time passes."},
    };
    for (const Case& c : cases) {
        // Kind 19 is stored under responsetype 20, so deleting and inserting that row gives the
        // kind exactly one wording per case.
        dm.RunSQL("DELETE FROM re WHERE responsetype = 20");
        dm.RunSQL("INSERT INTO re VALUES (20, :wording)", {{"wording", c.wording}});
        state.FirstPerson = c.firstPerson;
        EXPECT_EQ(GetStockResponse(ctx, static_cast<TResponseType>(testKind), c.text), c.reply)
            << c.wording;
    }
}

// These enum kinds find their fixture wordings in the rows one higher, and ReplyNotAvailable puts
// the object's text at its "*".
TEST_F(StockRepliesTest, KindsAreStoredOneHigher) {
    EXPECT_EQ(GetStockResponse(ctx, ReplyNextMove), "What now?");
    EXPECT_EQ(GetStockResponse(ctx, ReplyNotAvailable, "the lamp"), "the lamp is out of reach.");
    EXPECT_EQ(GetStockResponse(ctx, ReplyWait), "Time passes.");
}

TEST_F(StockRepliesTest, AKindWithoutWordingsGivesAnEmptyText) {
    EXPECT_EQ(GetStockResponse(ctx, static_cast<TResponseType>(testKind), "lamp"), "");
    // Kind -1 also finds no wording and gives empty text rather than failing.
    EXPECT_EQ(GetStockResponse(ctx, static_cast<TResponseType>(-1), "lamp"), "");
}

// ReplyNoSpecialResponse has two fixture wordings; in 200 draws from state.Random each must appear
// more than 50 times, so both are chosen and neither is strongly favoured.
TEST_F(StockRepliesTest, AWordingIsDrawnAtRandomAmongItsKind) {
    std::map<std::string, int> drawn;
    std::vector<std::string> sequence;
    for (int i = 0; i < 200; ++i) {
        sequence.push_back(GetStockResponse(ctx, ReplyNoSpecialResponse));
        ++drawn[sequence.back()];
    }
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_GT(drawn["Nothing happens."], 50);
    EXPECT_GT(drawn["That has no effect."], 50);

    // The same seed draws the same wordings again.
    state.Random.seed(20240607);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(GetStockResponse(ctx, ReplyNoSpecialResponse), sequence[i]) << i;
}

// GetStockResponse narrows tblResponses to the kind it wants; afterwards the filter must be
// cleared so that all 19 rows are visible again to other code.
TEST_F(StockRepliesTest, TheFilterIsSwitchedOffAfterwards) {
    GetStockResponse(ctx, ReplyNoSpecialResponse);
    EXPECT_TRUE(dm.tblResponses.filter().empty());
    EXPECT_EQ(dm.tblResponses.recordCount(), 19);
}

} // namespace
} // namespace vesk
