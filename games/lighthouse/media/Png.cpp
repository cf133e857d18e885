/*
 * Encodes a Picture as a palette PNG. EncodePng collects colours in order of first appearance and
 * turns each row into filter byte 0 followed by one palette index per pixel. It then writes the
 * signature and the IHDR, PLTE, IDAT and IEND chunks in order, each framed by appendChunk. A 257th
 * colour or a zlib failure throws std::runtime_error.
 */
#include "Png.h"

#include <stdexcept>
#include <string_view>
#include <zlib.h>

namespace lighthouse {

namespace {

// Most significant byte first: 400 becomes 00 00 01 90.
void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// One chunk: its length, type, data and the CRC of type and data.
void appendChunk(std::vector<std::uint8_t>& out, std::string_view type,
                 const std::vector<std::uint8_t>& data) {
    appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and the data but not the length, which is why typeAt is taken after
    // the length is written.
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

std::vector<std::uint8_t> deflated(const std::vector<std::uint8_t>& raw) {
    // compressBound gives the worst-case size, so compress2 has room. size is updated to the real
    // length, which the resize then keeps.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(size);
    if (compress2(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("zlib could not compress the picture");
    packed.resize(size);
    return packed;
}

} // namespace

std::vector<std::uint8_t> EncodePng(const Picture& picture) {
    std::vector<Rgb> palette;
    std::vector<std::uint8_t> rows; // each row: filter byte 0, then one index per pixel
    rows.reserve(static_cast<std::size_t>((picture.Width + 1) * picture.Height));
    for (int y = 0; y < picture.Height; ++y) {
        rows.push_back(0);
        for (int x = 0; x < picture.Width; ++x) {
            const Rgb& colour = picture.Pixels[static_cast<std::size_t>(y * picture.Width + x)];
            std::size_t index = 0;
            // A linear search; the palette never exceeds 256 entries, so each pixel costs at most
            // 256 comparisons.
            while (index < palette.size() && !(palette[index] == colour))
                ++index;
            if (index == palette.size()) {
                // The check comes before the push, so 256 colours pass and every index fits in one
                // byte.
                if (palette.size() == 256)
                    throw std::runtime_error("a picture has more than 256 colours");
                palette.push_back(colour);
            }
            rows.push_back(static_cast<std::uint8_t>(index));
        }
    }

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    appendBigEndian(header, static_cast<std::uint32_t>(picture.Width));
    appendBigEndian(header, static_cast<std::uint32_t>(picture.Height));
    // Bit depth 8 and colour type 3 (palette), then compression, filter and interlace methods all
    // 0.
    header.insert(header.end(), {8, 3, 0, 0, 0}); // 8-bit indices, palette, no interlace
    appendChunk(png, "IHDR", header);
    std::vector<std::uint8_t> colours;
    for (const Rgb& colour : palette)
        colours.insert(colours.end(), {colour.R, colour.G, colour.B});
    appendChunk(png, "PLTE", colours);
    appendChunk(png, "IDAT", deflated(rows));
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace lighthouse
