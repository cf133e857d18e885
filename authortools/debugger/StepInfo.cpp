#include "debugger/StepInfo.h"

#include "EngineContext.h"
#include "actions/ActionCodes.h"
#include "checks/CheckCodes.h"
#include "debugger/ProcedureTree.h"
#include "names/QuietText.h"
#include "procedures/StepTypes.h"

namespace vesk {

namespace {

constexpr int Always = -1; // a rule without a condition
constexpr int NoSwitch = -1;

// One row of the table of references: a step of this kind and code refers, when parameter
// `whenParam` is 1 (or always), to the procedure or message in parameter `numberParam`, built
// with the switch in parameter `switchParam` when GParam2 is 1.
struct ReferenceRule {
    int type;
    int func;
    int whenParam;
    StepReference::Kind what;
    int numberParam;
    int switchParam;
};

using Kind = StepReference::Kind;

constexpr ReferenceRule ReferenceRules[] = {
    {StepCheck, CheckActiveTask, 4, Kind::ProcedureTitle, 5, NoSwitch},
    {StepCheck, CheckActiveMessage, 4, Kind::MessageText, 5, NoSwitch},
    {StepAction, ActionShowMessage, Always, Kind::MessageText, 0, 4},
    {StepAction, ActionCutScene, Always, Kind::MessageText, 0, 4},
    {StepAction, ActionCallProcedure, Always, Kind::ProcedureTitle, 0, NoSwitch},
    {StepAction, ActionJumpToProcedure, Always, Kind::ProcedureTitle, 0, NoSwitch},
    {StepAction, ActionSetPathProcedure, Always, Kind::ProcedureTitle, 5, NoSwitch},
    {StepAction, ActionSetActiveTask, 2, Kind::ProcedureTitle, 3, NoSwitch},
    {StepAction, ActionWriteMessage, 2, Kind::MessageText, 4, NoSwitch},
    {StepAction, ActionSetActiveMessage, 2, Kind::MessageText, 3, NoSwitch},
};

// The switch parameter counts only when GParam2 says so.
constexpr int SwitchFlagParam = 2;

} // namespace

std::optional<StepReference> StepReferenceOf(const TTreeData& step) {
    for (const ReferenceRule& rule : ReferenceRules) {
        if (rule.type != step.GType || rule.func != step.GFunc)
            continue;
        if (rule.whenParam != Always && step.GParam[static_cast<std::size_t>(rule.whenParam)] != 1)
            return std::nullopt;
        StepReference reference;
        reference.What = rule.what;
        reference.Number = step.GParam[static_cast<std::size_t>(rule.numberParam)];
        if (rule.switchParam != NoSwitch && step.GParam[SwitchFlagParam] == 1)
            reference.Switch = step.GParam[static_cast<std::size_t>(rule.switchParam)];
        return reference;
    }
    return std::nullopt;
}

std::string StepReferenceText(EngineContext& ctx, const StepReference& reference) {
    if (reference.Number == 0)
        return {};
    if (reference.What == Kind::ProcedureTitle)
        return ProcedureTitle(ctx, reference.Number).value_or(std::string());
    const int switchValue = reference.Switch >= 0 && reference.Switch <= 9 ? reference.Switch : 0;
    return QuietMessageText(ctx, reference.Number, switchValue, LineBreakForm::Blank);
}

} // namespace vesk
