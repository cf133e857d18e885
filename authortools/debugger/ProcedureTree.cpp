/*
 * Reads one procedure's rows of table p into the viewer's tree, captioning each row and picking
 * its picture, and maps nodes to the runner's loaded steps. ReadProcedureTree first checks that
 * any row exists, then reads the title from ph, then reads the rows from GSeq 0 on. Each of these
 * queries resets its shared statement before binding and after reading, so one left part-way
 * through a result by earlier use still starts from its first row. Only after the tree is complete
 * does it write 0 into the empty GParam0 of empty steps.
 */
#include "debugger/ProcedureTree.h"

#include "EngineContext.h"
#include "procedures/StepTypes.h"

#include <cstdint>
#include <limits>
#include <unordered_map>

namespace vesk {

namespace {

// The rows of a procedure in the order the runner loads them.
const std::string rowsSql =
    "SELECT GSeq, GType, GOper, GFunc, GParam0, GParam1, GParam2, GParam3, GParam4, GParam5, "
    "GParent, GParam0 IS NULL FROM p WHERE GNum = ?1 AND GSeq >= 0 ORDER BY GSeq, rowid";
// Matches rows of any GSeq, negative ones included, so a procedure whose rows all have negative
// GSeq passes this check but reads no rows and ends as NoFirstRow.
const std::string anyRowSql = "SELECT 1 FROM p WHERE GNum = ?1 LIMIT 1";
const std::string titleSql = "SELECT GText FROM ph WHERE GNum = ?1 LIMIT 1";
// Writes 0 into the empty GParam0 of an empty step, and nowhere else.
const std::string emptyStepSql =
    "UPDATE p SET GParam0 = 0 WHERE GNum = ?1 AND GSeq = ?2 AND GType = 11 AND GParam0 IS NULL";

constexpr const char* NoTitle = "Error retrieving title";

// Clamps the 64-bit column into the 32-bit range; for example 3,000,000,000 becomes 2,147,483,647
// and -3,000,000,000 becomes -2,147,483,648.
std::int32_t column32(const Statement& statement, int column) {
    const std::int64_t value = statement.columnInt64(column);
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

bool hasRows(Database& db, int procedure) {
    Statement& statement = db.statement(anyRowSql);
    statement.reset();
    statement.bind(1, procedure);
    const bool found = statement.step();
    statement.reset();
    return found;
}

// One row as read, before it is captioned.
struct TreeRow {
    std::int64_t Seq = 0;
    std::int64_t ParentSeq = -1;
    TTreeData Data;
    bool EmptyParam0 = false;
};

std::vector<TreeRow> readRows(Database& db, int procedure) {
    std::vector<TreeRow> rows;
    Statement& statement = db.statement(rowsSql);
    statement.reset();
    statement.bind(1, procedure);
    while (statement.step()) {
        // Rows come in GSeq order, so the first fetched row has the smallest GSeq from 0 up; if
        // that is not 0, no row GSeq 0 exists and the empty result tells ReadProcedureTree to
        // build the NoFirstRow tree. For example, rows GSeq 2 and 3 stop here at once.
        if (rows.empty() && statement.columnInt64(0) != 0)
            break; // no row GSeq 0
        TreeRow row;
        row.Seq = statement.columnInt64(0);
        row.Data.GType = column32(statement, 1);
        row.Data.GOper = column32(statement, 2);
        row.Data.GFunc = column32(statement, 3);
        for (std::size_t param = 0; param < row.Data.GParam.size(); ++param)
            row.Data.GParam[param] = column32(statement, 4 + static_cast<int>(param));
        row.ParentSeq = statement.columnInt64(10);
        // Column 11 is the SQL test GParam0 IS NULL, so this flag records a stored empty value
        // separately from the number read from column 4.
        row.EmptyParam0 = statement.columnInt64(11) != 0;
        rows.push_back(row);
    }
    statement.reset();
    return rows;
}

bool startsWithInvalid(const std::string& caption) {
    // rfind from position 0 only matches at the start, so this is a prefix test.
    return caption.rfind("Invalid", 0) == 0;
}

// The picture of each step kind that has one.
struct KindIcon {
    int type;
    TStepIcon icon;
};

// Searched in order and the first matching kind wins; a kind not listed gets NoStepIcon.
constexpr KindIcon KindIcons[] = {
    {StepCondition, ConditionIcon},   {StepLoop, LoopIcon},
    {StepCheck, CheckIcon},           {StepGroup, GroupIcon},
    {StepAction, ActionIcon},         {StepUnallocated, InvalidIcon},
    {StepEmpty, EmptyStepIcon},       {StepLocationLoop, LoopIcon},
    {StepClassLoop, LoopIcon},        {StepClassMembers, ClassIcon},
    {StepLocationMembers, ClassIcon}, {StepRoom, RoomIcon},
    {StepSwitchLocation, SwitchIcon}, {StepSwitchContext, SwitchIcon},
    {StepSwitchGlobal, SwitchIcon},   {StepCaseLocation, CaseIcon},
    {StepCaseItem, CaseIcon},         {StepCaseGlobal, CaseIcon},
};

} // namespace

TStepIcon StepIconOf(int type, const std::string& caption) {
    // A check or action whose caption begins "Invalid" takes the invalid picture ahead of the
    // table's own entry for its kind.
    if ((type == StepCheck || type == StepAction) && startsWithInvalid(caption))
        return InvalidIcon;
    for (const KindIcon& entry : KindIcons)
        if (entry.type == type)
            return entry.icon;
    return NoStepIcon;
}

int ProcedureTree::stepOfNode(int node) const {
    if (node < 0 || node >= static_cast<int>(StepOfNode.size()))
        return -1;
    return StepOfNode[static_cast<std::size_t>(node)];
}

int ProcedureTree::nodeOfStep(int step) const {
    if (step < 0 || step >= static_cast<int>(NodeOfStep.size()))
        return -1;
    return NodeOfStep[static_cast<std::size_t>(step)];
}

// LIMIT 1 takes the first ph row found; with no row the result stays empty.
std::optional<std::string> ProcedureTitle(EngineContext& ctx, int procedure) {
    Statement& statement = ctx.Data.SkeletonDB.statement(titleSql);
    statement.reset();
    statement.bind(1, procedure);
    std::optional<std::string> title;
    if (statement.step())
        title = statement.column(0).asString();
    statement.reset();
    return title;
}

ProcedureTree InvalidProcedureTree(ProcedureTreeReading reading, std::string title) {
    ProcedureTree tree;
    tree.Reading = reading;
    tree.Title = std::move(title);
    ProcedureTreeNode node;
    node.Data.GType = StepUnallocated;
    node.Caption = InvalidProcedureCaption;
    node.Icon = InvalidIcon;
    tree.Nodes.push_back(node);
    // The single node has no loaded step, and NodeOfStep stays empty.
    tree.StepOfNode.push_back(-1);
    return tree;
}

ProcedureTree ReadProcedureTree(EngineContext& ctx, CaptionSource& source, int procedure) {
    Database& db = ctx.Data.SkeletonDB;
    // A procedure without any row gets the NoRows tree with an empty title, and its title is never
    // read.
    if (!hasRows(db, procedure))
        return InvalidProcedureTree(ProcedureTreeReading::NoRows, {});
    std::string title = ProcedureTitle(ctx, procedure).value_or(NoTitle);
    const std::vector<TreeRow> rows = readRows(db, procedure);
    if (rows.empty())
        return InvalidProcedureTree(ProcedureTreeReading::NoFirstRow, std::move(title));

    ProcedureTree tree;
    tree.Reading = ProcedureTreeReading::Read;
    tree.Title = std::move(title);
    // Maps GSeq to node index. A row is entered only after its own parent lookup, so a GParent
    // naming the row itself or a later GSeq leaves it at the top level. try_emplace keeps the
    // first node of a duplicated GSeq, and rows of equal GSeq come in rowid order. For example,
    // with GSeq 0, 1 (parent 0), 1 (parent 0) and 2 (parent 1), node 3 goes under node 1.
    std::unordered_map<std::int64_t, int> nodeOfSeq;
    for (const TreeRow& row : rows) {
        const int index = static_cast<int>(tree.Nodes.size());
        ProcedureTreeNode node;
        node.Data = row.Data;
        node.Caption = DescribeStep(source, row.Data);
        node.Icon = StepIconOf(row.Data.GType, node.Caption);
        if (row.ParentSeq >= 0) {
            const auto parent = nodeOfSeq.find(row.ParentSeq);
            if (parent != nodeOfSeq.end())
                node.Parent = parent->second;
        }
        tree.Nodes.push_back(std::move(node));
        nodeOfSeq.try_emplace(row.Seq, index);
        // Loaded steps are numbered in row order, skipping other kinds. For example, with node 1
        // of a kind the runner does not load, nodes 0 to 2 give StepOfNode {0, -1, 1} and
        // NodeOfStep {0, 2}.
        if (IsLoadedStepType(static_cast<TStepType>(row.Data.GType))) {
            tree.StepOfNode.push_back(static_cast<int>(tree.NodeOfStep.size()));
            tree.NodeOfStep.push_back(index);
        } else {
            tree.StepOfNode.push_back(-1);
        }
    }
    // The update runs after readRows has reset its statement, and the nodes keep the values as
    // read.
    for (const TreeRow& row : rows)
        if (row.Data.GType == StepEmpty && row.EmptyParam0)
            db.run(emptyStepSql, {procedure, static_cast<long long>(row.Seq)});
    return tree;
}

} // namespace vesk
