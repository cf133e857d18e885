// The procedure viewer's tree: one node per row of a procedure, with its parent, picture and
// loaded step, and the trees of procedures that cannot be shown.
#include "debugger/ProcedureTree.h"

#include "ProcedureTest.h"
#include "captions/DataCaptionSource.h"
#include "procedures/StepLoading.h"

#include <string>
#include <vector>

namespace vesk {
namespace {

// Fixture for reading procedure trees. The caption source is a member, so it is built after the
// base class that owns `ctx`.
class ProcedureTreeTest : public ProcedureTest {
protected:
    // Every read in a test goes through this one caption source and the fixture's context.
    ProcedureTree read(int procedure) { return ReadProcedureTree(ctx, source, procedure); }

    DataCaptionSource source{ctx};
};

// Covers three blocks, a lone empty-kind row, a bad action code and a SWITCH. Each row becomes one
// node, in listing order.
TEST_F(ProcedureTreeTest, EveryRowIsANodeUnderItsParentWithItsPictureAndStep) {
    add(100, R"(
[Condition]
  IF
    check 5 and: 10 0 1 0 0
  THEN
    empty: null
    action 1: 900
[Unallocated]
step 77
action 999
SWITCH GV: 10
  CASE GV: 1
    action 1: 901
[Class Loop]
  FOR EACH
    class: 9 5
  DO
    action 1: 902
)");
    // `parent` is a node index, with -1 for the top level. `step` counts only nodes that load a
    // step. So the empty step at node 4 gets -1, and the action after it at node 5 is step 4.
    const struct {
        const char* what;
        int parent;
        TStepIcon icon;
        int step;
    } expected[] = {
        {"[Condition]", -1, ConditionIcon, 0},
        {"IF", 0, NoStepIcon, 1},
        {"check", 1, CheckIcon, 2},
        {"THEN", 0, NoStepIcon, 3},
        {"empty step", 3, EmptyStepIcon, -1},
        {"action", 3, ActionIcon, 4},
        {"[Unallocated]", -1, InvalidIcon, -1},
        {"unknown kind", -1, NoStepIcon, -1},
        {"action of an unknown code", -1, InvalidIcon, 5},
        {"SWITCH", -1, SwitchIcon, 6},
        {"CASE", 9, CaseIcon, 7},
        {"action in the CASE", 10, ActionIcon, 8},
        {"[Class Loop]", -1, LoopIcon, 9},
        {"FOR EACH", 12, NoStepIcon, 10},
        {"class", 13, ClassIcon, 11},
        {"DO", 12, NoStepIcon, 12},
        {"action in the DO", 15, ActionIcon, 13},
    };
    const ProcedureTree tree = read(100);
    EXPECT_EQ(tree.Reading, ProcedureTreeReading::Read);
    EXPECT_EQ(tree.Title, "Procedure 100");
    // Asserted rather than expected, so the loop below never indexes past `expected`.
    ASSERT_EQ(tree.Nodes.size(), std::size(expected));
    for (std::size_t node = 0; node < tree.Nodes.size(); ++node) {
        const auto& e = expected[node];
        EXPECT_EQ(tree.Nodes[node].Parent, e.parent) << e.what;
        EXPECT_EQ(tree.Nodes[node].Icon, e.icon) << e.what;
        // For nodes with a step, stepOfNode and nodeOfStep must map back to each other.
        EXPECT_EQ(tree.stepOfNode(static_cast<int>(node)), e.step) << e.what;
        if (e.step >= 0) {
            EXPECT_EQ(tree.nodeOfStep(e.step), static_cast<int>(node)) << e.what;
        }
    }
    EXPECT_EQ(tree.Nodes[1].Caption, "IF");
    EXPECT_EQ(tree.Nodes[6].Caption, "[Unallocated]");
    // A row of an unknown kind is captioned with its kind number, here 77.
    EXPECT_EQ(tree.Nodes[7].Caption, "Invalid Step : Unknown Type (77)");
    // The action with unknown code 999 keeps its GFunc in Data, though its icon is InvalidIcon.
    EXPECT_EQ(tree.Nodes[8].Data.GFunc, 999);
    // The nodes with a step are the runner's loaded steps, in order.
    const std::vector<TEvalObj> steps = LoadProcedureSteps(dm, 100);
    // NodeOfStep holds one entry per loaded step. Matching GType at each position shows the tree's
    // step order is the runner's.
    ASSERT_EQ(tree.NodeOfStep.size(), steps.size());
    for (std::size_t step = 0; step < steps.size(); ++step)
        EXPECT_EQ(tree.Nodes[static_cast<std::size_t>(tree.NodeOfStep[step])].Data.GType,
                  steps[step].GType)
            << step;
    // Out-of-range queries answer -1: node -1, node 17 (one past the 17 nodes) and step 14 (one
    // past steps 0 to 13).
    EXPECT_EQ(tree.stepOfNode(-1), -1);
    EXPECT_EQ(tree.stepOfNode(17), -1);
    EXPECT_EQ(tree.nodeOfStep(14), -1);
}

// Rows go straight into p, so each GParent can name a later row, the row itself, a missing row or
// NULL.
TEST_F(ProcedureTreeTest, AParentThatIsNoEarlierRowPutsTheNodeAtTheTopLevel) {
    // GNum, GSeq, GLevel, GType, GOper, GFunc, GParam0..5, GParent
    dm.SkeletonDB.execScript(R"(
INSERT INTO p VALUES (120, 0, 0, 5, 0, 1, 900, 0, 0, 0, 0, 0, 2);
INSERT INTO p VALUES (120, 1, 0, 5, 0, 1, 900, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (120, 2, 1, 5, 0, 1, 900, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (120, 3, 1, 5, 0, 1, 900, 0, 0, 0, 0, 0, 99);
INSERT INTO p VALUES (120, 4, 1, 5, 0, 1, 900, 0, 0, 0, 0, 0, NULL);
)");
    const ProcedureTree tree = read(120);
    std::vector<int> parents;
    for (const ProcedureTreeNode& node : tree.Nodes)
        parents.push_back(node.Parent);
    // A later row, itself, a row of GSeq 0, a missing row, an empty GParent (GSeq 0).
    EXPECT_EQ(parents, (std::vector<int>{-1, -1, 0, -1, 0}));
    // For this procedure, written only into p, the title is the error text rather than "Procedure
    // 120".
    EXPECT_EQ(tree.Title, "Error retrieving title");
}

// No rows at all and rows without GSeq 0 are told apart by Reading. Both still give the same
// single invalid node with no steps.
TEST_F(ProcedureTreeTest, ProceduresThatCannotBeShownGiveTheInvalidNode) {
    add(130, "action 1: 900\naction 1: 901\n");
    // Removing GSeq 0 leaves row 1, so procedure 130 has rows but no first row, and its title
    // still reads.
    dm.SkeletonDB.run("DELETE FROM p WHERE GNum = 130 AND GSeq = 0");
    const struct {
        const char* what;
        int procedure;
        ProcedureTreeReading reading;
        const char* title;
    } cases[] = {
        {"no rows", 555, ProcedureTreeReading::NoRows, ""},
        {"no row GSeq 0", 130, ProcedureTreeReading::NoFirstRow, "Procedure 130"},
    };
    for (const auto& c : cases) {
        const ProcedureTree tree = read(c.procedure);
        EXPECT_EQ(tree.Reading, c.reading) << c.what;
        EXPECT_EQ(tree.Title, c.title) << c.what;
        ASSERT_EQ(tree.Nodes.size(), 1u) << c.what;
        EXPECT_EQ(tree.Nodes[0].Caption, "[Invalid Procedure]") << c.what;
        EXPECT_EQ(tree.Nodes[0].Icon, InvalidIcon) << c.what;
        // The invalid node's data is fixed and compared as a whole: GType 10, all else zero or
        // empty.
        EXPECT_EQ(tree.Nodes[0].Data, (TTreeData{10, 0, 0, {}})) << c.what;
        EXPECT_EQ(tree.stepOfNode(0), -1) << c.what;
        EXPECT_TRUE(tree.NodeOfStep.empty()) << c.what;
    }
}

// Reading procedure 140 writes 0 into GParam0 of its empty step whose first value is NULL. The
// empty step with 5 and the action with NULL stay as they were. Procedure 141 is never read and
// keeps NULL, so the write comes from reading.
TEST_F(ProcedureTreeTest, AnEmptyStepWithAnEmptyFirstValueGetsZeroWritten) {
    add(140, "empty: null\nempty: 5\naction 1: null\n");
    add(141, "empty: null\n");
    read(140);
    // quote() turns SQL NULL into the text NULL, so an empty value and a written 0 compare
    // differently.
    auto firstValues = [&](int procedure) {
        std::vector<std::string> values;
        Statement& rows =
            dm.SkeletonDB.statement("SELECT quote(GParam0) FROM p WHERE GNum = ?1 ORDER BY GSeq");
        // The statement is reached by reference, so it is reset before binding and again after,
        // leaving it ready for the next call.
        rows.reset();
        rows.bind(1, procedure);
        while (rows.step())
            values.push_back(rows.column(0).asString());
        rows.reset();
        return values;
    };
    EXPECT_EQ(firstValues(140), (std::vector<std::string>{"0", "5", "NULL"}));
    EXPECT_EQ(firstValues(141), (std::vector<std::string>{"NULL"})); // not read
}

} // namespace
} // namespace vesk
