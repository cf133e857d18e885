#pragma once

#include "Png.h"

namespace lighthouse {

// Gull Point from the harbour quay on the night of the storm, 400 x 240 pixels: the rain, the
// black sea, Morwenna by her nets on the quay and the lighthouse on the headland. Dark: its
// lamp is out and the sea is empty. Lit: its beam sweeps over the water, a boat with a light
// at its masthead makes for the harbour and a lantern glows on the quay.
Picture GullPoint(bool lit);

} // namespace lighthouse
