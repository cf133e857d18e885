#pragma once

#include "StateTypes.h"

namespace vesk {

struct EngineContext;

// The checks about a conversation choice: the row of table vc for conversation P0, layer P2,
// choice P4. Without that row, or with an empty VCActive, both are False.

// Check 26, Choice is Active: P5 1 asks whether the choice is active, any other P5 whether it
// is not.
bool CheckChoiceIsActive(EngineContext& ctx, const TEvalObj& step);

// Check 27, Choice has Frequency: the times the choice was taken (VCFreq) equal P5 - 1.
bool CheckChoiceHasFrequency(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
