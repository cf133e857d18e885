#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The byte level of a saved-game file: every integer is 32-bit signed little-endian, a flag or
// state is one byte, and a text is its 32-bit length followed by its bytes. Values are written
// and read one field at a time, so the file is the same on every machine.
namespace glent {

class Saved_Game_Writer {
public:
    void put_int32(std::int32_t value);
    void put_byte(std::uint8_t value);
    void put_flag(bool value) { put_byte(value ? 1 : 0); }
    // The length, then the bytes without a terminating zero.
    void put_counted_string(std::string_view text);

    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// Reads fields from the front of a file's bytes. A read that would run past the end gives
// nothing and leaves the position where it was.
class Saved_Game_Reader {
public:
    // The reader only looks at the bytes, which must outlive it.
    explicit Saved_Game_Reader(std::string_view bytes) : bytes_(bytes) {}
    explicit Saved_Game_Reader(const std::string&& bytes) = delete;

    std::optional<std::int32_t> int32();
    std::optional<std::uint8_t> byte();
    // A byte that must be 0 or 1.
    std::optional<bool> flag();
    // Exactly count bytes as a text.
    std::optional<std::string> text(std::size_t count);

    std::size_t remaining() const { return bytes_.size() - position_; }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

// The longest name a saved game may give an artefact or a character.
inline constexpr std::int32_t longest_saved_name = 32;

// A name: its length, from 1 to longest_saved_name, then its bytes. Nothing for any other
// length or when the file ends first.
std::optional<std::string> read_counted_string(Saved_Game_Reader& file);

} // namespace glent
