#pragma once

#include "captions/StepCaptions.h"

#include <optional>
#include <string>

namespace vesk {

struct EngineContext;

// What a procedure step refers to that the step debugger's bottom bar shows.
struct StepReference {
    enum class Kind { ProcedureTitle, MessageText };
    Kind What = Kind::ProcedureTitle;
    int Number = 0; // the procedure or message
    int Switch = 0; // the switch value a message is built with
    bool operator==(const StepReference&) const = default;
};

// The reference of a step: the procedure that a Call, Jump, Run Procedure or procedure check
// names, or the message that a message check or action shows; nothing for other steps and
// when the step's switch does not name one.
std::optional<StepReference> StepReferenceOf(const TTreeData& step);

// The text of a reference, on one line: a procedure's title (GText of its ph row), or the
// message as the message builder builds it with the switch (one outside 0..9 counts as 0),
// made quiet ("<BR>" as blanks); empty for number 0 or a missing row. Database errors
// propagate.
std::string StepReferenceText(EngineContext& ctx, const StepReference& reference);

} // namespace vesk
