#pragma once

#include <cstdint>
#include <vector>

namespace lighthouse {

// The sample rate of the game's sounds, in samples per second.
constexpr int SampleRate = 11025;

// Mono samples from -1 to 1 as a WAV file of 8-bit PCM at SampleRate; samples outside the
// range are clipped.
std::vector<std::uint8_t> EncodeWave(const std::vector<double>& samples);

} // namespace lighthouse
