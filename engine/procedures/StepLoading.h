#pragma once

#include "StateTypes.h"

#include <vector>

namespace vesk {

class TSKELDM;

// Reads the steps of a procedure: the rows of p with GNum = procedure in ascending GSeq from
// the row GSeq 0 (none without that row), each as a step with Done and Decision false. Rows of
// kinds that are not loaded (empty and unallocated steps, unknown kinds) are left out; a block
// whose children in the table were all empty or unallocated steps is marked ChildrenDropped.
// Empty values read 0. Loop and class counters stored below 0 start at 0. Database errors
// propagate and leave `steps` as it was.
std::vector<TEvalObj> LoadProcedureSteps(TSKELDM& dm, int procedure);

} // namespace vesk
