#pragma once

#include "debugger/ProcedureTree.h"

#include <QIcon>

namespace vesk {

// The picture of a procedure viewer's node by its number (1 to 12, as the viewer's image list
// numbers them); a null icon for NoStepIcon and numbers without a picture. Painted by the
// program itself; needs the application object.
QIcon StepIconImage(TStepIcon icon);

} // namespace vesk
