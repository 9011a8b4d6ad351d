/*
 * Stores the whole graph in flat vectors and names everything by index. A node records where its
 * run of slots starts in one shared slot vector, so ids stay valid as the graph grows, while spans
 * from `slots` do not survive the next added node. A layout has to be added before the instances
 * that use it.
 */
#include "persistence/NrbfGraph.h"

namespace persistence::nrbf {

// The running count is at most INT32_MAX before each multiplication, so the 64-bit product cannot
// overflow. {3, 4} gives 12, and {65536, 32768} gives -1 because 2^31 is one too many. A negative
// length also gives -1.
std::int64_t elementCount(const std::vector<std::int32_t>& lengths) {
    std::int64_t count = 1;
    for (std::int32_t length : lengths) {
        if (length < 0) {
            return -1;
        }
        count *= length;
        if (count > INT32_MAX) {
            return -1;
        }
    }
    return count;
}

void Graph::reserve(std::size_t nodes, std::size_t slots) {
    nodes_.reserve(nodes);
    classes_.reserve(nodes);
    slots_.reserve(slots);
}

LayoutId Graph::addLayout(ClassLayout layout) {
    layouts_.push_back(std::move(layout));
    return static_cast<LayoutId>(layouts_.size() - 1);
}

// `detail` indexes `classes_` or `arrays_`, depending on `isClass`. The slot count is fixed here,
// as the next node's slots follow directly.
NodeId Graph::addNode(bool isClass, std::uint32_t detail, std::size_t slotCount, Value initial) {
    nodes_.push_back(
        NodeEntry{isClass, detail, static_cast<std::uint32_t>(slots_.size()), static_cast<std::uint32_t>(slotCount)});
    for (std::size_t i = 0; i < slotCount; ++i) {
        slots_.push_back(initial);  // cheaper than resize for the few slots of most nodes
    }
    return static_cast<NodeId>(nodes_.size() - 1);
}

NodeId Graph::addClass(LayoutId layout, bool valueType) {
    classes_.push_back(ClassNode{layout, valueType});
    return addNode(true, static_cast<std::uint32_t>(classes_.size() - 1), layouts_[layout].memberNames.size(),
                   Value::null());
}

NodeId Graph::addArray(ArrayNode array) {
    Value initial;
    if (array.element.kind == BinaryType::Primitive) {
        initial = array.element.primitive == PrimitiveType::Decimal ? Value::decimal(addString("0"))
                                                                    : Value::primitive(array.element.primitive, 0);
    }
    std::int64_t count = elementCount(array.lengths);
    arrays_.push_back(std::move(array));
    // An impossible size yields a node without slots, so callers that need an error must check
    // `elementCount` first.
    return addNode(false, static_cast<std::uint32_t>(arrays_.size() - 1),
                   count < 0 ? 0 : static_cast<std::size_t>(count), initial);
}

NodeId Graph::addArray(MemberType element, std::int32_t length) {
    ArrayNode array;
    array.element = std::move(element);
    array.lengths = {length};
    return addArray(std::move(array));
}

StringId Graph::addString(const std::string& text) {
    auto found = stringIndex_.find(text);
    if (found != stringIndex_.end()) {
        return found->second;
    }
    // Only texts added through this method enter the index; one from `addDistinctString` is never
    // found here.
    StringId id = addDistinctString(text);
    stringIndex_.emplace(text, id);
    return id;
}

StringId Graph::addDistinctString(std::string text) {
    strings_.push_back(std::move(text));
    return static_cast<StringId>(strings_.size() - 1);
}

std::span<const Value> Graph::slots(NodeId id) const {
    const NodeEntry& node = nodes_[id];
    return {slots_.data() + node.firstSlot, node.slotCount};
}

std::span<Value> Graph::slots(NodeId id) {
    const NodeEntry& node = nodes_[id];
    return {slots_.data() + node.firstSlot, node.slotCount};
}

// The node must be a class instance, because `layoutOf` reads its detail as a class index. A null
// result does not tell a missing member from one that is null.
Value Graph::member(NodeId id, const std::string& name) const {
    int index = layoutOf(id).memberIndex(name);
    return index < 0 ? Value::null() : slots(id)[static_cast<std::size_t>(index)];
}

}  // namespace persistence::nrbf
