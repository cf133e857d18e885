/*
 * Turns saved-game fields into bytes and back. The reader moves its position only after a whole
 * field has been read, so a failed read leaves the position where it was.
 */
#include "save/Saved_Game_Bytes.h"

namespace glent {

void Saved_Game_Writer::put_int32(std::int32_t value) {
    // Bits are shifted out from the lowest byte up, which gives little-endian order on any
    // machine; for example, 258 is written as 02 01 00 00.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<char>((bits >> shift) & 0xFFu));
}

void Saved_Game_Writer::put_byte(std::uint8_t value) {
    bytes_.push_back(static_cast<char>(value));
}

void Saved_Game_Writer::put_counted_string(std::string_view text) {
    put_int32(static_cast<std::int32_t>(text.size()));
    bytes_.append(text);
}

std::optional<std::int32_t> Saved_Game_Reader::int32() {
    if (remaining() < 4)
        return std::nullopt;
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= std::uint32_t{static_cast<unsigned char>(bytes_[position_ + i])} << (8 * i);
    position_ += 4;
    return static_cast<std::int32_t>(bits);
}

std::optional<std::uint8_t> Saved_Game_Reader::byte() {
    if (remaining() < 1)
        return std::nullopt;
    return static_cast<std::uint8_t>(bytes_[position_++]);
}

std::optional<bool> Saved_Game_Reader::flag() {
    if (remaining() < 1)
        return std::nullopt;
    const auto value = static_cast<std::uint8_t>(bytes_[position_]);
    if (value > 1)
        return std::nullopt;
    ++position_;
    return value == 1;
}

std::optional<std::string> Saved_Game_Reader::text(std::size_t count) {
    if (remaining() < count)
        return std::nullopt;
    std::string result(bytes_.substr(position_, count));
    position_ += count;
    return result;
}

std::optional<std::string> read_counted_string(Saved_Game_Reader& file) {
    const std::optional<std::int32_t> length = file.int32();
    // The length is checked before it becomes a size_t, so a negative or oversized count is
    // refused instead of turning into a huge read. A length of 0 is refused too.
    if (!length || *length < 1 || *length > longest_saved_name)
        return std::nullopt;
    return file.text(static_cast<std::size_t>(*length));
}

} // namespace glent
