// The object graph of a binary object stream: class instances and arrays with their slots, strings, the root.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "persistence/NrbfTypes.h"
#include "persistence/NrbfValue.h"

namespace persistence::nrbf {

using LayoutId = std::uint32_t;

// A class instance. `valueType` instances are written inline where they are used, as the standard
// formatter writes structures and enumerations; others are written once and referenced.
struct ClassNode {
    LayoutId layout = 0;
    bool valueType = false;
};

// An array; its slots hold the elements in row-major order.
struct ArrayNode {
    ArrayShape shape = ArrayShape::Single;
    MemberType element;
    std::vector<std::int32_t> lengths;
    std::vector<std::int32_t> lowerBounds;  // empty, or one per rank
};

class Graph {
public:
    void reserve(std::size_t nodes, std::size_t slots);
    LayoutId addLayout(ClassLayout layout);
    // A new instance with every member null.
    NodeId addClass(LayoutId layout, bool valueType = false);
    // A new array with every element null (or zero, for primitive elements).
    NodeId addArray(ArrayNode array);
    // A single-dimension array from index 0.
    NodeId addArray(MemberType element, std::int32_t length);
    // Equal texts share one string, as one object written once and referenced after.
    StringId addString(const std::string& text);
    // A string of its own, even when an equal text exists.
    StringId addDistinctString(std::string text);

    std::size_t nodeCount() const { return nodes_.size(); }
    bool isClass(NodeId id) const { return nodes_[id].isClass; }
    const ClassNode& classNode(NodeId id) const { return classes_[nodes_[id].detail]; }
    const ArrayNode& arrayNode(NodeId id) const { return arrays_[nodes_[id].detail]; }
    const ClassLayout& layout(LayoutId id) const { return layouts_[id]; }
    ClassLayout& layout(LayoutId id) { return layouts_[id]; }
    const ClassLayout& layoutOf(NodeId id) const { return layouts_[classNode(id).layout]; }
    std::size_t layoutCount() const { return layouts_.size(); }
    const std::string& string(StringId id) const { return strings_[id]; }
    std::size_t stringCount() const { return strings_.size(); }

    std::span<const Value> slots(NodeId id) const;
    std::span<Value> slots(NodeId id);
    void set(NodeId id, std::size_t slot, Value value) { slots(id)[slot] = value; }
    // The member of this name, or null when the class has none.
    Value member(NodeId id, const std::string& name) const;

    Value root;

private:
    struct NodeEntry {
        bool isClass;
        std::uint32_t detail;
        std::uint32_t firstSlot;
        std::uint32_t slotCount;
    };

    NodeId addNode(bool isClass, std::uint32_t detail, std::size_t slotCount, Value initial);

    std::vector<NodeEntry> nodes_;
    std::vector<ClassNode> classes_;
    std::vector<ArrayNode> arrays_;
    std::vector<ClassLayout> layouts_;
    std::vector<Value> slots_;
    std::vector<std::string> strings_;
    std::unordered_map<std::string, StringId> stringIndex_;
};

// Elements of an array of this shape and these lengths, or -1 when the product does not fit 32 bits.
std::int64_t elementCount(const std::vector<std::int32_t>& lengths);

}  // namespace persistence::nrbf
