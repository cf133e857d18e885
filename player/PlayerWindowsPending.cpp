// The windows adapter: calls whose windows are still to come. Until a window is built its
// calls do nothing, and its questions answer as a window in its starting state would.
#include "PlayerWindows.h"

namespace vesk {

// ----- Testing views: the procedure viewer and step debugger -----

void PlayerWindows::BuildProcedureTree() {}
void PlayerWindows::RunStepDebugger() {}

} // namespace vesk
