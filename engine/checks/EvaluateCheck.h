#pragma once

#include "StateTypes.h"

namespace vesk {

struct EngineContext;

// The function that evaluates one check code from a loaded step's GFunc and parameters.
using CheckFunction = bool (*)(EngineContext& ctx, const TEvalObj& step);

// Evaluates the check of a loaded step by its code and answers its truth value; codes without
// an evaluation answer False. Checks only read the game state (the input search aside, which
// upper-cases the current message and command). Database errors propagate. The step is read
// only; callers pass a copy when the step list may change meanwhile.
bool EvaluateCheck(EngineContext& ctx, const TEvalObj& step);

} // namespace vesk
