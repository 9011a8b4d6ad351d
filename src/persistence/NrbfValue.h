// One slot of the object stream's model: null, a primitive, a string of the graph, or an object of the graph.
#pragma once

#include <bit>
#include <cstdint>

#include "persistence/NrbfTypes.h"

namespace persistence::nrbf {

using NodeId = std::uint32_t;
using StringId = std::uint32_t;

enum class ValueKind : std::uint8_t { Null, Primitive, String, Object };

// Primitives keep their little-endian bits zero-extended to 64; a Char keeps its UTF-16 unit; a Decimal
// keeps its text in the graph's string table (`index`).
class Value {
public:
    Value() = default;

    static Value null() { return Value{}; }
    static Value primitive(PrimitiveType type, std::uint64_t bits) {
        return Value(ValueKind::Primitive, type, bits, 0);
    }
    static Value boolean(bool b) { return primitive(PrimitiveType::Boolean, b ? 1 : 0); }
    static Value int32(std::int32_t i) { return primitive(PrimitiveType::Int32, std::bit_cast<std::uint32_t>(i)); }
    static Value single(float f) { return primitive(PrimitiveType::Single, std::bit_cast<std::uint32_t>(f)); }
    static Value decimal(StringId text) { return Value(ValueKind::Primitive, PrimitiveType::Decimal, 0, text); }
    static Value string(StringId id) { return Value(ValueKind::String, PrimitiveType::Int32, 0, id); }
    static Value object(NodeId id) { return Value(ValueKind::Object, PrimitiveType::Int32, 0, id); }

    ValueKind kind() const { return kind_; }
    bool isNull() const { return kind_ == ValueKind::Null; }
    bool isPrimitive(PrimitiveType type) const { return kind_ == ValueKind::Primitive && type_ == type; }
    PrimitiveType primitiveType() const { return type_; }
    std::uint64_t bits() const { return bits_; }
    // The node of an Object, the string of a String, the text of a Decimal.
    std::uint32_t index() const { return index_; }

    bool asBoolean() const { return bits_ != 0; }
    std::int32_t asInt32() const { return std::bit_cast<std::int32_t>(static_cast<std::uint32_t>(bits_)); }
    std::int64_t asInt64() const { return std::bit_cast<std::int64_t>(bits_); }
    float asSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits_)); }
    double asDouble() const { return std::bit_cast<double>(bits_); }

    bool operator==(const Value&) const = default;

private:
    Value(ValueKind kind, PrimitiveType type, std::uint64_t bits, std::uint32_t index)
        : kind_(kind), type_(type), index_(index), bits_(bits) {}

    ValueKind kind_ = ValueKind::Null;
    PrimitiveType type_ = PrimitiveType::Int32;
    std::uint32_t index_ = 0;
    std::uint64_t bits_ = 0;
};

}  // namespace persistence::nrbf
