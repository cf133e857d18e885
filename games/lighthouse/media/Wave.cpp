/*
 * Writes mono samples as a RIFF WAVE file holding 8-bit PCM: the RIFF header, a 16-byte fmt chunk,
 * then a data chunk of one byte per sample. appendLittleEndian writes each field low byte first,
 * as RIFF requires.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace lighthouse {

namespace {

void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

void appendTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

} // namespace

std::vector<std::uint8_t> EncodeWave(const std::vector<double>& samples) {
    // One byte per sample, so the sample count is the data size.
    const auto dataSize = static_cast<std::uint32_t>(samples.size());
    std::vector<std::uint8_t> wave;
    appendTag(wave, "RIFF");
    // 4 bytes for WAVE, plus 24 for the fmt chunk and 8 for the data header, gives 36. Add the
    // data and its pad byte: 3 samples make 36 + 3 + 1 = 40.
    appendLittleEndian(wave, 36 + dataSize + dataSize % 2, 4);
    appendTag(wave, "WAVE");
    appendTag(wave, "fmt ");
    appendLittleEndian(wave, 16, 4);         // the size of the format chunk
    appendLittleEndian(wave, 1, 2);          // PCM
    appendLittleEndian(wave, 1, 2);          // mono
    appendLittleEndian(wave, SampleRate, 4); // samples per second
    appendLittleEndian(wave, SampleRate, 4); // bytes per second
    appendLittleEndian(wave, 1, 2);          // bytes per sample
    appendLittleEndian(wave, 8, 2);          // bits per sample
    appendTag(wave, "data");
    appendLittleEndian(wave, dataSize, 4);
    // Maps -1 to 1 onto 1 to 255, with 0 landing on 128, the silent midpoint of unsigned 8-bit
    // PCM.
    for (double sample : samples)
        wave.push_back(
            static_cast<std::uint8_t>(std::lround(128.0 + 127.0 * std::clamp(sample, -1.0, 1.0))));
    if (dataSize % 2 != 0)
        wave.push_back(128); // chunks keep an even size
    return wave;
}

} // namespace lighthouse
