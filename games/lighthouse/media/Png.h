#pragma once

#include <cstdint>
#include <vector>

namespace lighthouse {

// A colour of a picture, 8 bits per channel.
struct Rgb {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// A picture of `Width` x `Height` pixels, row after row from the top left.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<Rgb> Pixels;
};

// The picture as a PNG file with a palette of its colours (8 bits per index, no interlace).
// Throws std::runtime_error when it has more than 256 colours or zlib fails.
std::vector<std::uint8_t> EncodePng(const Picture& picture);

} // namespace lighthouse
