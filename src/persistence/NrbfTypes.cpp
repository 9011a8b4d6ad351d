/*
 * Builds and compares the type descriptions that the object stream gives to members and elements,
 * and names primitive kinds in readable text.
 */
#include "persistence/NrbfTypes.h"

namespace persistence::nrbf {

const char* primitiveName(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    }
    // Reached by a value outside the enumeration, such as 4 cast to PrimitiveType, so the caller
    // still gets text and not a null pointer.
    return "?";
}

// Each factory leaves the fields its kind does not use at their defaults. operator== compares them
// all, so a String type with a stray className would not equal ofString().
MemberType MemberType::ofPrimitive(PrimitiveType type) {
    MemberType t;
    t.kind = BinaryType::Primitive;
    t.primitive = type;
    return t;
}

MemberType MemberType::ofString() {
    MemberType t;
    t.kind = BinaryType::String;
    return t;
}

// A default MemberType already has the kind Object.
MemberType MemberType::ofObject() { return MemberType{}; }

MemberType MemberType::ofSystemClass(std::string name) {
    MemberType t;
    t.kind = BinaryType::SystemClass;
    t.className = std::move(name);
    return t;
}

MemberType MemberType::ofClass(std::string name, std::string library) {
    MemberType t;
    t.kind = BinaryType::Class;
    t.className = std::move(name);
    t.library = std::move(library);
    return t;
}

// Member order counts. The class name is not compared, so findMetadata looks the class up by name
// first.
bool ClassLayout::sameShape(const ClassLayout& other) const {
    return memberNames == other.memberNames && memberTypes == other.memberTypes;
}

int ClassLayout::memberIndex(const std::string& member) const {
    for (std::size_t i = 0; i < memberNames.size(); ++i) {
        if (memberNames[i] == member) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace persistence::nrbf
