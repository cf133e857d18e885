#include "screen/Key_Bytes.h"

namespace glent {

namespace {

constexpr unsigned char escape = 0x1b;

bool in_range(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// The bytes after ESC [ or ESC O: parameters and intermediates, then one final byte.
bool is_whole_control_sequence(std::string_view rest) {
    for (const char c : rest) {
        const auto byte = static_cast<unsigned char>(c);
        if (!in_range(byte, 0x20, 0x3f))
            return true; // the final byte, or one that cannot belong to the sequence
    }
    return false;
}

bool is_whole_escape(std::string_view rest) {
    if (rest.empty())
        return false;
    const auto introducer = static_cast<unsigned char>(rest.front());
    rest.remove_prefix(1);
    if (introducer == escape)
        return is_whole_escape(rest); // Alt with a key that sends an escape sequence itself
    if (introducer == '[') {
        if (!rest.empty() && rest.front() == '[')
            return rest.size() >= 2; // the Linux console's function keys: ESC [ [ letter
        return is_whole_control_sequence(rest);
    }
    if (introducer == 'O')
        return is_whole_control_sequence(rest);
    return true; // Alt with a plain character
}

// The number of bytes of a UTF-8 character from its first byte; 1 for anything else.
std::size_t utf8_length(unsigned char lead) {
    if (in_range(lead, 0xc2, 0xdf))
        return 2;
    if (in_range(lead, 0xe0, 0xef))
        return 3;
    if (in_range(lead, 0xf0, 0xf4))
        return 4;
    return 1;
}

bool is_whole_utf8(std::string_view bytes) {
    const std::size_t length = utf8_length(static_cast<unsigned char>(bytes.front()));
    for (std::size_t i = 1; i < bytes.size(); ++i)
        if (!in_range(static_cast<unsigned char>(bytes[i]), 0x80, 0xbf))
            return true;
    return bytes.size() >= length;
}

} // namespace

bool is_whole_key(std::string_view bytes) {
    if (bytes.empty())
        return false;
    if (static_cast<unsigned char>(bytes.front()) == escape)
        return is_whole_escape(bytes.substr(1));
    return is_whole_utf8(bytes);
}

} // namespace glent
