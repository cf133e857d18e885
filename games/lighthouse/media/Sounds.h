#pragma once

#include <vector>

namespace lighthouse {

// The church clock's bell across the harbour: one stroke, ringing away (about 2.5 seconds).
std::vector<double> ChurchBell();

// A fishing boat's horn far out on the water: one long low blast (about 1.8 seconds).
std::vector<double> BoatHorn();

} // namespace lighthouse
