#pragma once

#include "captions/StepCaptions.h"

#include <optional>
#include <string>
#include <vector>

namespace vesk {

struct EngineContext;
class CaptionSource;

// The pictures beside the procedure viewer's nodes, numbered as the viewer's image list.
enum TStepIcon : int {
    NoStepIcon = 0,
    ConditionIcon = 1, // [Condition]
    LoopIcon = 2,      // [Loop], [Location Loop], [Class Loop]
    CheckIcon = 3,     // a check
    GroupIcon = 4,     // a bracket group
    ActionIcon = 5,    // an action
    InvalidIcon = 6,   // an invalid check or action, [Unallocated], "[Invalid Procedure]"
    EmptyStepIcon = 7, // the empty step
    SwitchIcon = 9,    // the three SWITCH kinds
    CaseIcon = 10,     // the three CASE kinds
    ClassIcon = 11,    // the class step of a class or location loop
    RoomIcon = 12,     // the room step of a location loop
};

// The picture of a step of this kind with this caption.
TStepIcon StepIconOf(int type, const std::string& caption);

// One node of the procedure viewer's tree: one row of table p.
struct ProcedureTreeNode {
    TTreeData Data;
    std::string Caption; // DescribeStep of Data
    int Parent = -1;     // index of the parent node; -1 at the top level
    TStepIcon Icon = NoStepIcon;
    bool operator==(const ProcedureTreeNode&) const = default;
};

// How reading a procedure's rows went.
enum class ProcedureTreeReading {
    Read,       // the rows from GSeq 0 on are the nodes
    NoRows,     // table p has no row of the procedure
    NoFirstRow, // it has rows but none with GSeq 0
};

// The procedure viewer's tree of one procedure: its title, its nodes in row order and the
// mapping between nodes and the runner's loaded steps (the runner leaves out rows of kinds it
// does not load, so the two count apart once such a row exists).
struct ProcedureTree {
    ProcedureTreeReading Reading = ProcedureTreeReading::NoRows;
    std::string Title; // GText of the procedure's ph row
    std::vector<ProcedureTreeNode> Nodes;
    std::vector<int> StepOfNode; // per node: its loaded step's index, or -1
    std::vector<int> NodeOfStep; // per loaded step: its node

    // The loaded step of a node; -1 for a node of a kind the runner does not load and for a
    // number outside the tree.
    int stepOfNode(int node) const;
    // The node of a loaded step; -1 for a number outside the loaded steps.
    int nodeOfStep(int step) const;
};

// The title of a procedure: GText of its ph row; nothing without one. Database errors
// propagate.
std::optional<std::string> ProcedureTitle(EngineContext& ctx, int procedure);

// The caption of the one node that stands for a procedure without rows.
inline constexpr const char* InvalidProcedureCaption = "[Invalid Procedure]";

// The tree of a procedure that cannot be shown: the title given, and the one node
// "[Invalid Procedure]" of kind 10 (every other value 0) with the invalid picture and no step.
ProcedureTree InvalidProcedureTree(ProcedureTreeReading reading, std::string title);

// Reads procedure `procedure` for the viewer in one pass over its rows of p from GSeq 0 on:
// per row the step's data, its caption (DescribeStep on `source`), its parent and picture.
// A node goes under the earlier node whose GSeq its GParent names, else (a negative GParent, a
// GSeq not yet read or its own) at the top level. The title is GText of the ph row, or "Error
// retrieving title" without one. Without rows, or without a row GSeq 0, the result is the
// invalid tree of that reading (the title empty, or the title read). An empty step (kind 11)
// whose GParam0 is stored empty gets 0 written into that row, once every row is read and
// captioned. Database errors propagate.
ProcedureTree ReadProcedureTree(EngineContext& ctx, CaptionSource& source, int procedure);

} // namespace vesk
