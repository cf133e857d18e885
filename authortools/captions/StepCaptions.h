#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vesk {

class CaptionSource;

// The six parameters of a procedure step, GParam0 to GParam5.
using StepParams = std::array<std::int32_t, 6>;

// One step of a procedure as the procedure viewer's tree holds it: the columns of its row of
// table p (a missing value reads as 0).
struct TTreeData {
    std::int32_t GType = 0; // the step kind
    std::int32_t GOper = 0; // 1 AND, 2 OR
    std::int32_t GFunc = 0; // the check or action code
    StepParams GParam{};
    bool operator==(const TTreeData&) const = default;
};

// The captions of the procedure viewer: one line of plain English per procedure step, with
// item, room, conversation and class numbers shown by name. Captions change nothing in the
// game; names the game lacks read "Invalid Check : Missing ...", "Invalid Action : Missing
// ..." or "Invalid Step : Missing ...", and a step kind or code that has no caption reads
// "Invalid Step : Unknown Type (n)", "Invalid Check : Unknown Code (n)" or "Invalid Action :
// Unknown Code (n)" (kind 11, the empty step, reads as an empty text). They throw only what
// the source throws (DatabaseError when the game cannot be read).

// The caption of a whole step, by its kind.
std::string DescribeStep(CaptionSource& source, const TTreeData& step);
// The caption of a check step; a code below 1 reads "[No Check]".
std::string DescribeCheck(CaptionSource& source, int code, const StepParams& params);
// The caption of an action step; a code below 1 reads "[No Action]".
std::string DescribeAction(CaptionSource& source, int code, const StepParams& params);
// The caption of a SWITCH step (kinds 200 to 202); items named by the engine's item names.
std::string DescribeSwitch(CaptionSource& source, int type, const StepParams& params);
// The caption of a CASE step (kinds 210 to 212); items named by the engine's item names.
std::string DescribeCase(CaptionSource& source, int type, const StepParams& params);

} // namespace vesk
