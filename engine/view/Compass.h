#pragma once

#include "procedures/Context.h"

#include <array>

namespace vesk {

struct EngineContext;
class TSKELDM;

// Which of the room's directions 1 to 10 (entries 0 to 9) the compass offers: those whose
// exit row leads somewhere (XDest above 0) and is shown on the compass (XVis 0, compass and
// map, or 1, compass only). A direction without an exit row is closed.
std::array<bool, LastDirection> CompassDirections(TSKELDM& dm, int room);

// Enables the compass buttons of the main window and the floating compass for the current
// room's open directions and disables the others; clears refresh flag 4.
void UpdateCompassButtons(EngineContext& ctx);

} // namespace vesk
