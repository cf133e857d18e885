#pragma once

#include <optional>
#include <string_view>

namespace vesk {

struct EngineContext;

// The address of a link in the choices pane: "choice:layer" ("0:-1" is the exit link).
struct ChoiceLink {
    int Choice = 0;
    int Layer = 0;
    bool operator==(const ChoiceLink&) const = default;
};

// Reads a link address: exactly two decimal integers, each with an optional minus sign and
// within the range of int, joined by one ":"; nothing else (no blanks, no plus sign). Empty
// for any other text.
std::optional<ChoiceLink> ParseChoiceLink(std::string_view address);

// What the conversation window (and the headless player) calls for a clicked link of the
// choices pane, while the conversation window shows: the choice is taken (SelectChoice) and
// everything it leads to runs before the call returns. A whole conversation runs inside one
// turn, so each click starts the procedure counters afresh (ProcCallCount 0, ProcDepth -1)
// lest the runaway guard stop its procedures. A malformed address is ignored. Database errors
// propagate.
void ClickChoiceLink(EngineContext& ctx, std::string_view address);

} // namespace vesk
