/*
 * Implements Value's conversions between kinds and the index-like ordering of compareValues. Each
 * accessor switches on the variant's kind. Text is read as a number through parseInteger, a real
 * is read as an integer through clampToInt64, and kinds that have no such reading give 0, "" or
 * false. compareValues first ranks the kinds and only then compares within a rank.
 */
#include "dataset/Value.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace vesk {

namespace {

// Gives asBlob a lasting object to return by reference for values that are not blobs.
const Blob emptyBlob;

// Skips leading spaces only, then reads an optional '-' and digits, stopping at the first other
// character: "  42abc" gives 42 and "3.7" gives 3. Text that does not start with a digit or '-'
// (such as "+5", "abc" or "") gives 0, as does a number out of int64 range.
std::int64_t parseInteger(const std::string& text) {
    std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos)
        return 0;
    std::int64_t result = 0;
    auto [end, ec] = std::from_chars(text.data() + begin, text.data() + text.size(), result);
    if (ec != std::errc())
        return 0;
    (void)end;
    return result;
}

// The ±9.2e18 bounds lie just inside the int64 range, so the cast below never overflows; 1e19
// gives the maximum. The cast truncates toward zero, so -2.7 gives -2.
std::int64_t clampToInt64(double v) {
    if (std::isnan(v))
        return 0;
    if (v >= 9.2e18)
        return std::numeric_limits<std::int64_t>::max();
    if (v <= -9.2e18)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

// Integers and reals share a rank, so they compare by numeric value rather than by kind.
int numericRank(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Null:
        return 0;
    case Value::Kind::Integer:
    case Value::Kind::Real:
        return 1;
    case Value::Kind::Text:
        return 2;
    case Value::Kind::Binary:
        return 3;
    }
    return 0;
}

// Compares the common prefix first; if it is equal, the shorter sequence sorts first, so "ab" <
// "abc".
int compareBytes(const void* a, std::size_t na, const void* b, std::size_t nb) {
    int c = std::memcmp(a, b, std::min(na, nb));
    if (c != 0)
        return c < 0 ? -1 : 1;
    return na == nb ? 0 : (na < nb ? -1 : 1);
}

} // namespace

void Value::setText(std::string_view text) {
    if (auto* held = std::get_if<std::string>(&data_))
        held->assign(text);
    else
        data_ = std::string(text);
}

std::int64_t Value::asInt64() const {
    switch (kind()) {
    case Kind::Null:
        return 0;
    case Kind::Integer:
        return std::get<std::int64_t>(data_);
    case Kind::Real:
        return clampToInt64(std::get<double>(data_));
    case Kind::Text:
        return parseInteger(std::get<std::string>(data_));
    case Kind::Binary:
        return 0;
    }
    return 0;
}

// Clamps instead of truncating the bits, so 5000000000 gives INT_MAX.
int Value::asInt() const {
    std::int64_t v = asInt64();
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

double Value::asDouble() const {
    switch (kind()) {
    case Kind::Integer:
        return static_cast<double>(std::get<std::int64_t>(data_));
    case Kind::Real:
        return std::get<double>(data_);
    case Kind::Text:
        // Text goes through the integer parser, so "2.5" reads as 2.0.
        return static_cast<double>(parseInteger(std::get<std::string>(data_)));
    default:
        return 0.0;
    }
}

bool Value::asBool() const {
    switch (kind()) {
    case Kind::Integer:
        return std::get<std::int64_t>(data_) != 0;
    case Kind::Real:
        return std::get<double>(data_) != 0.0;
    case Kind::Text: {
        const auto& t = std::get<std::string>(data_);
        // Only these four spellings are true; "yes" and "true " are false.
        return t == "1" || t == "true" || t == "True" || t == "TRUE";
    }
    default:
        return false;
    }
}

std::string Value::asString() const {
    switch (kind()) {
    case Kind::Null:
        return {};
    case Kind::Integer:
        return std::to_string(std::get<std::int64_t>(data_));
    case Kind::Real: {
        char buffer[32];
        // to_chars without a precision writes the shortest text that reads back as the same
        // double, so 0.1 gives "0.1".
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(data_));
        return ec == std::errc() ? std::string(buffer, end) : std::string();
    }
    case Kind::Text:
        return std::get<std::string>(data_);
    case Kind::Binary: {
        const auto& b = std::get<Blob>(data_);
        return std::string(b.begin(), b.end());
    }
    }
    return {};
}

const std::string& Value::text() const {
    // A function-local static, so the returned reference stays valid after the call.
    static const std::string empty;
    if (kind() == Kind::Text)
        return std::get<std::string>(data_);
    return empty;
}

const Blob& Value::asBlob() const {
    if (kind() == Kind::Binary)
        return std::get<Blob>(data_);
    return emptyBlob;
}

int compareValues(const Value& a, const Value& b) {
    int ra = numericRank(a), rb = numericRank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    switch (ra) {
    case 0:
        return 0;
    case 1:
        // Two integers compare exactly as int64. A pair that includes a real compares as doubles.
        if (a.kind() == Value::Kind::Integer && b.kind() == Value::Kind::Integer) {
            auto x = a.asInt64(), y = b.asInt64();
            return x == y ? 0 : (x < y ? -1 : 1);
        } else {
            double x = a.asDouble(), y = b.asDouble();
            return x == y ? 0 : (x < y ? -1 : 1);
        }
    case 2: {
        const std::string& x = a.text();
        const std::string& y = b.text();
        return compareBytes(x.data(), x.size(), y.data(), y.size());
    }
    default: {
        const Blob& x = a.asBlob();
        const Blob& y = b.asBlob();
        return compareBytes(x.data(), x.size(), y.data(), y.size());
    }
    }
}

} // namespace vesk
