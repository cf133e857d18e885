#pragma once

namespace glent {

// Whether a lit torch or a lit candle gives light in the player's room: carried, or lying there.
bool is_light_here();

} // namespace glent
