#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vesk {

using Blob = std::vector<std::uint8_t>;

// One field value as the dataset layer hands it out: Null, an integer, a real, a text or a
// blob. Reading a Null as a number gives 0, as text "", as a Boolean false.
class Value {
public:
    enum class Kind { Null, Integer, Real, Text, Binary };

    Value() = default;
    Value(int v) : data_(std::int64_t{v}) {}
    Value(long v) : data_(std::int64_t{v}) {}
    Value(long long v) : data_(std::int64_t{v}) {}
    Value(bool v) : data_(std::int64_t{v ? 1 : 0}) {}
    Value(double v) : data_(v) {}
    Value(std::string v) : data_(std::move(v)) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(Blob v) : data_(std::move(v)) {}

    static Value null() { return {}; }

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNull() const { return kind() == Kind::Null; }

    std::int64_t asInt64() const;
    int asInt() const;
    double asDouble() const;
    bool asBool() const;
    std::string asString() const;
    const Blob& asBlob() const;
    // The stored text itself, without a copy; empty when the value is not a text.
    const std::string& text() const;

    // Replace the value in place; a text keeps the storage of the text it replaces.
    void setInteger(std::int64_t v) { data_ = v; }
    void setNull() { data_ = std::monostate{}; }
    void setText(std::string_view text);

    // Exact equality of kind and content (1 and 1.0 are not equal; Null equals Null).
    bool operator==(const Value& other) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string, Blob> data_;
};

// Orders two values the way the database orders them in an index: Null first, then numbers
// by value, then texts byte by byte, then blobs.
int compareValues(const Value& a, const Value& b);

} // namespace vesk
