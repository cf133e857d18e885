/*
 * Tests is_whole_key, which tells whether a run of bytes from the keyboard completes one key. The
 * cases cover plain letters, escape sequences, alt prefixes and multi-byte UTF-8 characters, as
 * well as how malformed bytes end a key.
 */
#include "screen/Key_Bytes.h"

#include <gtest/gtest.h>
#include <string>

namespace glent::testing {
namespace {

TEST(KeyBytesTest, AKeyIsWholeOnlyWithItsLastByte) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case keys[] = {
        {"a letter", "a"},
        {"return", "\r"},
        {"cursor up", "\033[A"},
        {"cursor up in application mode", "\033OA"},
        {"F1", "\033OP"},
        {"F5", "\033[15~"},
        {"shift and cursor right", "\033[1;2C"},
        {"F1 on the Linux console", "\033[[A"},
        {"alt and x", "\033x"},
        {"alt and cursor up", "\033\033[A"},
        {"a letter of two bytes", "\xc3\xa9"},
        {"a sign of three bytes", "\xe2\x82\xac"},
        {"a sign of four bytes", "\xf0\x9f\x99\x82"},
    };
    for (const Case& key : keys) {
        SCOPED_TRACE(key.what);
        // Every proper prefix must be incomplete, so a reader adding one byte at a time stops
        // exactly at the last byte.
        for (std::size_t length = 1; length < key.bytes.size(); ++length)
            EXPECT_FALSE(is_whole_key(key.bytes.substr(0, length))) << length;
        EXPECT_TRUE(is_whole_key(key.bytes));
    }
}

TEST(KeyBytesTest, MalformedBytesEndTheKeyAtTheFirstByteThatCannotContinueIt) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case keys[] = {
        {"a stray continuation byte", "\x80"},
        {"a lead byte and a letter", "\xc3z"},
        {"a byte that is never UTF-8", "\xff"},
        {"a control character in a sequence", "\033[1\n"},
    };
    for (const Case& key : keys) {
        SCOPED_TRACE(key.what);
        // Each malformed run is whole at the byte that can't continue what came before, so a bad
        // byte never leaves the reader waiting.
        EXPECT_TRUE(is_whole_key(key.bytes));
    }
    // An empty run is never a whole key.
    EXPECT_FALSE(is_whole_key(""));
}

} // namespace
} // namespace glent::testing
