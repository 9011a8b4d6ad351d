/*
 * Turns the bytes of a binary object stream into a Graph. One recursive pass reads the records,
 * creates each node before its contents and fills the slots in stream order, while references by
 * object id are set aside because their target may come later. Once the end record is reached, the
 * references are filled in, the root is looked up and value types are checked for containing
 * themselves. Counts taken from the input are held against limits or the bytes left before storage
 * is made for them. Errors travel as exceptions inside and become failed outcomes at the two entry
 * points, one of which can fall back to the root record alone.
 */
#include "persistence/NrbfReader.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "persistence/NrbfCursor.h"

namespace persistence::nrbf {
namespace {

// What an object id of the stream names.
struct IdEntry {
    // Selects what `index` means: a StringId when true, a NodeId otherwise.
    bool isString = false;
    bool inlineValue = false;  // a class record written inside another value: not a target for references
    std::uint32_t index = 0;
};

// A slot that stays null until `resolveReferences` finds what `id` names.
struct PendingReference {
    NodeId node;
    std::uint32_t slot;
    std::int32_t id;
};

std::string idText(std::int32_t id) { return std::to_string(id); }

// Good for one run, since `run` moves the graph out. The input bytes and the options are not
// copied and must outlive the parser.
class Parser {
public:
    // Sizes from the input: a class record takes at least 9 bytes, most slots several.
    Parser(std::span<const std::uint8_t> bytes, const ReadOptions& options) : in_(bytes), options_(options) {
        // The limit also caps the reservation, so a large input cannot reserve more slots than it
        // would be allowed to use. An input of 1600 bytes reserves room for 100 nodes and at most
        // 400 slots.
        graph_.reserve(bytes.size() / 16, std::min(bytes.size() / 4, options.limits.maxSlots));
        ids_.reserve(bytes.size() / 16);
    }

    // The root id must be known before any record is read, because `readClass` compares each id
    // with it. The cycle check comes after the references are resolved, since a cycle may pass
    // through one of them.
    Graph run() {
        rootId_ = readHeader();
        while (readTopLevelRecord()) {
        }
        resolveReferences();
        graph_.root = rootValue(rootId_);
        checkValueTypeCycles();
        return std::move(graph_);
    }

    // After a failed run: the graph holding the root object's record alone, when that record was read whole.
    std::optional<Graph> completeRoot() {
        if (!rootRecord_) {
            return std::nullopt;
        }
        Graph root;
        // The layout is copied into the new graph, so the result does not depend on this parser's
        // graph.
        const ClassLayout& layout = graph_.layoutOf(*rootRecord_);
        NodeId node = root.addClass(root.addLayout(layout));
        std::span<const Value> slots = graph_.slots(*rootRecord_);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Members of other kinds stay null in the result: the objects and strings they name
            // are not carried over.
            if (layout.memberTypes[i].kind == BinaryType::Primitive) {
                root.set(node, i, slots[i]);
            }
        }
        root.root = Value::object(node);
        return root;
    }

private:
    std::int32_t readHeader() {
        if (in_.u8("the header") != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader)) {
            in_.fail("not a binary object stream (no header record)");
        }
        std::int32_t rootId = in_.i32("the header");
        // This number is not used; reading it moves the cursor on to the version.
        in_.i32("the header");
        std::int32_t major = in_.i32("the header");
        std::int32_t minor = in_.i32("the header");
        if (major != 1 || minor != 0) {
            in_.fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor));
        }
        return rootId;
    }

    // Returns false at the end record, and bytes after it are not looked at. A null, a reference
    // or a typed primitive is an error at this level, as there is no slot to receive it.
    bool readTopLevelRecord() {
        std::uint8_t code = in_.u8("a record type");
        switch (static_cast<RecordType>(code)) {
        case RecordType::MessageEnd: return false;
        case RecordType::BinaryLibrary: readLibrary(); return true;
        default: break;
        }
        // The resulting value is not needed here: the object is found later through its id.
        if (!readObjectRecord(code, false, nullptr)) {
            in_.fail("unexpected record type " + std::to_string(code) + " between objects");
        }
        return true;
    }

    void readLibrary() {
        std::int32_t id = in_.i32("a library record");
        std::string name = in_.lengthPrefixed("a library name");
        // `emplace` leaves an existing entry alone and reports it, so a second definition is an
        // error and cannot replace the name that earlier classes were given.
        if (!libraries_.emplace(id, std::move(name)).second) {
            in_.fail("library id " + idText(id) + " used twice");
        }
    }

    // Reads a class, array or string record; false when `code` is none of them. `value` receives the result.
    bool readObjectRecord(std::uint8_t code, bool nested, Value* value) {
        Value result;
        switch (static_cast<RecordType>(code)) {
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            // Only classes take `nested` into account; an array or string written in place can
            // still be the target of references.
            result = Value::object(readClass(static_cast<RecordType>(code), nested));
            break;
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: result = Value::object(readArray(static_cast<RecordType>(code))); break;
        case RecordType::BinaryObjectString: result = readString(); break;
        default: return false;
        }
        if (value != nullptr) {
            *value = result;
        }
        return true;
    }

    Value readString() {
        std::int32_t id = in_.i32("a string record");
        // Each string record gets its own entry even if the text repeats, so two ids with equal
        // text remain two objects in the graph.
        StringId text = graph_.addDistinctString(in_.lengthPrefixed("a string"));
        registerId(id, IdEntry{true, false, text});
        return Value::string(text);
    }

    // Strings, arrays and classes share one id space, so an id used by a string cannot be used
    // again by an array. Zero is refused; negative ids are accepted.
    void registerId(std::int32_t id, IdEntry entry) {
        if (id == 0) {
            in_.fail("object id 0");
        }
        if (!ids_.emplace(id, entry).second) {
            in_.fail("object id " + idText(id) + " used twice");
        }
    }

    // Counts over the whole stream and not per object, and is called before the node is created. A
    // short record can ask for a great many slots, such as an array covered by one null run, so
    // the size of the input alone does not bound memory.
    void takeSlots(std::uint64_t count) {
        slotsUsed_ += count;
        if (slotsUsed_ > options_.limits.maxSlots) {
            in_.fail("more than " + std::to_string(options_.limits.maxSlots) + " members and elements");
        }
    }

    // Bounds the recursion from `readClass` and `readArray` through their slots back to
    // themselves, which would otherwise let deeply nested input exhaust the call stack. With a
    // limit of 2, a third level fails. The destructor lowers the count again on every way out of a
    // guarded read.
    struct DepthGuard {
        explicit DepthGuard(Parser& parser) : parser_(parser) {
            if (++parser_.depth_ > parser_.options_.limits.maxDepth) {
                parser_.in_.fail("values nested deeper than " + std::to_string(parser_.options_.limits.maxDepth));
            }
        }
        ~DepthGuard() { --parser_.depth_; }
        Parser& parser_;
    };

    // A library record has to precede the first class that names it. This works for nested values
    // because `readSlotRecord` accepts library records in front of a value.
    const std::string& library(std::int32_t id) {
        auto found = libraries_.find(id);
        if (found == libraries_.end()) {
            in_.fail("library id " + idText(id) + " is not defined before its use");
        }
        return found->second;
    }

    PrimitiveType primitiveCode(const char* what) {
        std::uint8_t code = in_.u8(what);
        // The code is checked before the cast, so code that switches on the type or asks for its
        // size sees known values only.
        if (!isKnownPrimitive(code)) {
            in_.fail("unknown primitive type " + std::to_string(code) + " in " + what);
        }
        return static_cast<PrimitiveType>(code);
    }

    // The additional type information that follows a member's or an element's binary type.
    MemberType readTypeDetail(std::uint8_t kindCode) {
        if (kindCode > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            in_.fail("unknown member type " + std::to_string(kindCode));
        }
        MemberType type;
        type.kind = static_cast<BinaryType>(kindCode);
        switch (type.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: type.primitive = primitiveCode("a member type"); break;
        case BinaryType::SystemClass: type.className = in_.lengthPrefixed("a class name"); break;
        case BinaryType::Class:
            type.className = in_.lengthPrefixed("a class name");
            type.library = library(in_.i32("a member type"));
            break;
        // The remaining kinds are complete in themselves and have no further bytes to read.
        default: break;
        }
        return type;
    }

    // Fills in the name and member names and returns the object id. The member types and the
    // library stand in different places depending on the record, so `readClass` takes care of
    // them.
    std::int32_t readClassInfo(ClassLayout& layout) {
        std::int32_t id = in_.i32("a class record");
        layout.name = in_.lengthPrefixed("a class name");
        std::int32_t count = in_.i32("a member count");
        // Every member name takes at least the one byte of its length, so a count above the bytes
        // left cannot be true. Checking it here keeps the `reserve` below from acting on a false
        // count.
        if (count < 0 || static_cast<std::size_t>(count) > options_.limits.maxMembers ||
            static_cast<std::size_t>(count) > in_.remaining()) {
            in_.fail("class " + layout.name + " claims " + std::to_string(count) + " members");
        }
        layout.memberNames.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            layout.memberNames.push_back(in_.lengthPrefixed("a member name"));
        }
        return id;
    }

    // The stream lists the kind bytes of all members first and their details afterwards, hence two
    // loops. For a bool and a string member that is two kind bytes, then one primitive code for
    // the bool and nothing for the string.
    void readMemberTypes(ClassLayout& layout) {
        std::size_t count = layout.memberNames.size();
        if (count > in_.remaining()) {
            in_.fail("class " + layout.name + " member types pass the end");
        }
        std::vector<std::uint8_t> kinds(count);
        for (std::size_t i = 0; i < count; ++i) {
            kinds[i] = in_.u8("member types");
        }
        layout.memberTypes.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            layout.memberTypes.push_back(readTypeDetail(kinds[i]));
        }
    }

    void resolveMemberTypes(ClassLayout& layout) {
        std::optional<std::vector<MemberType>> types;
        if (options_.resolveMemberTypes) {
            types = options_.resolveMemberTypes(layout);
        }
        // The sizes must agree because slots are counted from the names and `readMembers` loops
        // over the types; with more types than names it would write beyond the node's slots. A
        // missing callback is treated like an unknown class.
        if (!types || types->size() != layout.memberNames.size()) {
            in_.fail("class " + layout.name + " is written without member types, and its members are unknown");
        }
        layout.memberTypes = std::move(*types);
    }

    // Reads one instance and returns its node. A record either spells out its layout or, as
    // `ClassWithId`, borrows that of an earlier record. `nested` says that it stands inside
    // another value, which makes it a value type that references may not name.
    NodeId readClass(RecordType record, bool nested) {
        DepthGuard guard(*this);
        std::int32_t id = 0;
        LayoutId layoutId = 0;
        if (record == RecordType::ClassWithId) {
            id = in_.i32("a class record");
            std::int32_t metadataId = in_.i32("a class record");
            // Only records that spell out their members are entered in `metadata_`, so naming the
            // id of another `ClassWithId` record fails here.
            auto found = metadata_.find(metadataId);
            if (found == metadata_.end()) {
                in_.fail("class record refers to metadata of object " + idText(metadataId) +
                         ", which no earlier record defines");
            }
            layoutId = found->second;
        } else {
            ClassLayout layout;
            id = readClassInfo(layout);
            bool typed = record == RecordType::SystemClassWithMembersAndTypes ||
                         record == RecordType::ClassWithMembersAndTypes;
            if (typed) {
                readMemberTypes(layout);
            }
            // The library follows the member types in the stream. It is read before
            // `resolveMemberTypes` so that the callback sees the complete class name and library.
            if (record == RecordType::ClassWithMembers || record == RecordType::ClassWithMembersAndTypes) {
                layout.library = library(in_.i32("a class record"));
            }
            if (!typed) {
                resolveMemberTypes(layout);
            }
            layoutId = graph_.addLayout(std::move(layout));
            // Registered before the members are read, so that an instance of the same class nested
            // inside this one can already borrow the layout.
            metadata_.emplace(id, layoutId);
        }
        takeSlots(graph_.layout(layoutId).memberNames.size());
        NodeId node = graph_.addClass(layoutId, nested);
        // The id is taken before the members are read, so a value inside this object that claims
        // the same id is an error.
        registerId(id, IdEntry{false, nested, node});
        readMembers(node, layoutId);
        // Set only after `readMembers` has returned, which is how `completeRoot` knows that the
        // record was read to its end. Its references may still be open at that point.
        if (id == rootId_ && !nested) {
            rootRecord_ = node;
        }
        return node;
    }

    void readMembers(NodeId node, LayoutId layoutId) {
        std::size_t count = graph_.layout(layoutId).memberTypes.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Looked up anew for each member and not used after `readSlotRecord`: a nested class
            // can add a layout, which may move the layouts and leave this reference dangling.
            const MemberType& type = graph_.layout(layoutId).memberTypes[i];
            if (type.kind == BinaryType::Primitive) {
                graph_.set(node, i, readPrimitive(type.primitive));
                continue;
            }
            std::uint32_t run = readSlotRecord(node, static_cast<std::uint32_t>(i));
            // Even a run of one is refused here; a null member must be written as a single null
            // record.
            if (run > 0) {
                in_.fail("a run of nulls among the members of " + graph_.layout(layoutId).name);
            }
        }
    }

    // Characters vary in width, decimals are text and any nonzero byte counts as true. The other
    // types keep their raw bits: a Single stored as 00 00 80 3F becomes 0x3F800000, with no
    // conversion to a number.
    Value readPrimitive(PrimitiveType type) {
        switch (type) {
        case PrimitiveType::Char: return Value::primitive(type, in_.utf8Char("a character"));
        case PrimitiveType::Decimal: return Value::decimal(graph_.addDistinctString(readDecimalText()));
        case PrimitiveType::Boolean: return Value::boolean(in_.u8("a boolean") != 0);
        default: return Value::primitive(type, in_.fixed(primitiveSize(type), primitiveName(type)));
        }
    }

    // Accepts an optional leading minus, 1 to 29 digits and at most one dot, and returns the text
    // unchanged. "-12.50" has four digits and one dot and passes, while "1e5" and "." fail.
    std::string readDecimalText() {
        std::string text = in_.lengthPrefixed("a decimal");
        std::size_t digits = 0;
        std::size_t dots = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char c = text[i];
            if (c >= '0' && c <= '9') {
                ++digits;
            } else if (c == '.') {
                ++dots;
            } else if (!(c == '-' && i == 0)) {
                // Clearing the count makes the check after the loop fail, whatever digits came
                // before the bad character.
                digits = 0;
                break;
            }
        }
        if (digits == 0 || digits > 29 || dots > 1) {
            in_.fail("\"" + text + "\" is not a decimal");
        }
        return text;
    }

    // Reads the record of one non-primitive slot. Returns the length of a null run it read (the slot and the
    // ones after it stay null), or 0.
    std::uint32_t readSlotRecord(NodeId node, std::uint32_t slot) {
        // Library records may stand before the value they are needed for, so the loop goes on
        // until it meets a record that settles the slot.
        for (;;) {
            std::uint8_t code = in_.u8("a value record");
            switch (static_cast<RecordType>(code)) {
            case RecordType::BinaryLibrary: readLibrary(); continue;
            // Nothing to store, since non-primitive slots start out null.
            case RecordType::ObjectNull: return 0;
            case RecordType::ObjectNullMultiple256: return nullRun(in_.u8("a null run"));
            case RecordType::ObjectNullMultiple: {
                std::int32_t count = in_.i32("a null run");
                return nullRun(count);
            }
            case RecordType::MemberReference:
                // Always deferred, even if the target has already been read, so that backward and
                // forward references take the same path.
                pending_.push_back(PendingReference{node, slot, in_.i32("a reference")});
                return 0;
            // A primitive in a slot not declared as one; its type comes with the value.
            case RecordType::MemberPrimitiveTyped: {
                PrimitiveType type = primitiveCode("a typed primitive");
                graph_.set(node, slot, readPrimitive(type));
                return 0;
            }
            default: {
                // Held in a local until the record is complete, because reading it can add nodes
                // and move the slots. `set` then finds the slot again by node and index.
                Value value;
                if (!readObjectRecord(code, true, &value)) {
                    in_.fail("unexpected record type " + std::to_string(code) + " as a value");
                }
                graph_.set(node, slot, value);
                return 0;
            }
            }
        }
    }

    std::uint32_t nullRun(std::int32_t count) {
        // Zero must not get through: `readSlotRecord` returns 0 to say that it handled exactly one
        // slot.
        if (count < 1) {
            in_.fail("a run of " + std::to_string(count) + " nulls");
        }
        return static_cast<std::uint32_t>(count);
    }

    // Compact records hold a length and, for primitives, the element type, and describe one
    // dimension from index 0. `BinaryArray` spells out shape, rank, lengths, lower bounds and
    // element type, in that order. The lengths are not checked here; `readArray` does that through
    // `elementCount`.
    ArrayNode readArrayShape(RecordType record) {
        ArrayNode array;
        if (record != RecordType::BinaryArray) {
            array.lengths = {in_.i32("an array length")};
            if (record == RecordType::ArraySinglePrimitive) {
                array.element = MemberType::ofPrimitive(primitiveCode("an array"));
            } else {
                array.element = record == RecordType::ArraySingleString ? MemberType::ofString()
                                                                        : MemberType::ofObject();
            }
            return array;
        }
        std::uint8_t shape = in_.u8("an array shape");
        if (shape > static_cast<std::uint8_t>(ArrayShape::RectangularOffset)) {
            in_.fail("unknown array shape " + std::to_string(shape));
        }
        array.shape = static_cast<ArrayShape>(shape);
        std::int32_t rank = in_.i32("an array rank");
        bool rectangular = array.shape == ArrayShape::Rectangular || array.shape == ArrayShape::RectangularOffset;
        // Only the rectangular shapes may have several dimensions. A jagged array has rank 1, and
        // its inner arrays are elements of their own.
        if (rank < 1 || rank > 32 || (!rectangular && rank != 1)) {
            in_.fail("an array of rank " + std::to_string(rank));
        }
        for (std::int32_t i = 0; i < rank; ++i) {
            array.lengths.push_back(in_.i32("an array length"));
        }
        bool offset = array.shape == ArrayShape::SingleOffset || array.shape == ArrayShape::JaggedOffset ||
                      array.shape == ArrayShape::RectangularOffset;
        // The loop runs for the offset shapes only, so the other shapes keep `lowerBounds` empty.
        for (std::int32_t i = 0; offset && i < rank; ++i) {
            array.lowerBounds.push_back(in_.i32("an array lower bound"));
        }
        array.element = readTypeDetail(in_.u8("an array element type"));
        return array;
    }

    // Both size checks come before `addArray`, which creates all the slots at once.
    NodeId readArray(RecordType record) {
        DepthGuard guard(*this);
        std::int32_t id = in_.i32("an array record");
        ArrayNode array = readArrayShape(record);
        std::int64_t count = elementCount(array.lengths);
        if (count < 0) {
            in_.fail("an array of impossible size");
        }
        checkElementRoom(array.element, static_cast<std::uint64_t>(count));
        takeSlots(static_cast<std::uint64_t>(count));
        // A copy, because `array` is moved into the graph on the next line, and a reference to the
        // stored one could dangle when a nested array is added.
        MemberType element = array.element;
        NodeId node = graph_.addArray(std::move(array));
        registerId(id, IdEntry{false, false, node});
        readElements(node, element, static_cast<std::uint32_t>(count));
        return node;
    }

    // Primitive elements take at least a byte each, so their count cannot pass the bytes that remain.
    void checkElementRoom(const MemberType& element, std::uint64_t count) {
        // Other elements have no such bound, as one null run of a few bytes can cover many of
        // them; `takeSlots` limits those.
        if (element.kind != BinaryType::Primitive) {
            return;
        }
        // The lower bound of 1 keeps the division valid for a type whose size is given as 0. With
        // 399 bytes left, 100 Int32 values fail because 399 / 4 is 99.
        std::uint64_t size = std::max<std::size_t>(primitiveSize(element.primitive), 1);
        if (count > in_.remaining() / size) {
            in_.fail("an array of " + std::to_string(count) + " elements passes the end of the file");
        }
    }

    void readElements(NodeId node, const MemberType& element, std::uint32_t count) {
        for (std::uint32_t i = 0; i < count;) {
            if (element.kind == BinaryType::Primitive) {
                graph_.set(node, i++, readPrimitive(element.primitive));
                continue;
            }
            std::uint32_t run = readSlotRecord(node, i);
            // With 5 elements and `i` at 2, a run of 3 ends the array exactly and a run of 4
            // fails. Comparing with `count - i` avoids a sum that could overflow.
            if (run > count - i) {
                in_.fail("a run of " + std::to_string(run) + " nulls passes the end of its array");
            }
            i += run == 0 ? 1 : run;
        }
    }

    // Throws directly and not through the cursor, because by now the cursor stands at the end and
    // its offset would say nothing about the reference.
    const IdEntry& target(std::int32_t id) {
        auto found = ids_.find(id);
        if (found == ids_.end()) {
            throw NrbfError("reference to object " + idText(id) + ", which the file does not contain");
        }
        if (found->second.inlineValue) {
            throw NrbfError("reference to object " + idText(id) + ", a value written inside another");
        }
        return found->second;
    }

    // Runs after the last record, when all ids are known, so the order of the references does not
    // matter.
    void resolveReferences() {
        for (const PendingReference& ref : pending_) {
            const IdEntry& entry = target(ref.id);
            graph_.set(ref.node, ref.slot, entry.isString ? Value::string(entry.index) : Value::object(entry.index));
        }
    }

    // The root may be a class, an array or a string, but not a class record that was written
    // inside another value.
    Value rootValue(std::int32_t rootId) {
        auto found = ids_.find(rootId);
        if (found == ids_.end() || found->second.inlineValue) {
            throw NrbfError("the root object " + idText(rootId) + " is not in the file");
        }
        return found->second.isString ? Value::string(found->second.index) : Value::object(found->second.index);
    }

    // An instance counts when it was written inline or when the caller lists its class name.
    // Arrays never count, so a chain that passes through an array is not a cycle for this check.
    bool isValueType(NodeId node, const std::unordered_set<std::string>& names) const {
        return graph_.isClass(node) &&
               (graph_.classNode(node).valueType || names.count(graph_.layoutOf(node).name) != 0);
    }

    // A value type that holds itself, directly or through other value types, has no finite form.
    void checkValueTypeCycles() {
        std::unordered_set<std::string> names(options_.valueTypeClasses.begin(), options_.valueTypeClasses.end());
        // Open nodes are on the path being followed, so reaching one again closes a cycle: A holds
        // B and B holds A. Done nodes were followed to their end, so a value shared by two holders
        // is no error and is not walked twice.
        enum : std::uint8_t { Unseen, Open, Done };
        std::vector<std::uint8_t> state(graph_.nodeCount(), Unseen);
        // An explicit stack of nodes with their next slot replaces recursion, since chains through
        // references can be longer than the nesting limit allows.
        std::vector<std::pair<NodeId, std::size_t>> stack;
        for (NodeId start = 0; start < graph_.nodeCount(); ++start) {
            if (state[start] != Unseen || !isValueType(start, names)) {
                continue;
            }
            stack.emplace_back(start, 0);
            state[start] = Open;
            while (!stack.empty()) {
                // These references point into the stack and become invalid when it grows, so
                // neither is used after the `emplace_back` below.
                auto& [node, next] = stack.back();
                std::span<const Value> slots = graph_.slots(node);
                if (next == slots.size()) {
                    state[node] = Done;
                    stack.pop_back();
                    continue;
                }
                // Advancing before any descent makes the walk continue with the following slot
                // once the child is done.
                const Value& value = slots[next++];
                if (value.kind() != ValueKind::Object || !isValueType(value.index(), names)) {
                    continue;
                }
                if (state[value.index()] == Open) {
                    throw NrbfError("a value of class " + graph_.layoutOf(value.index()).name + " contains itself");
                }
                if (state[value.index()] == Unseen) {
                    state[value.index()] = Open;
                    stack.emplace_back(value.index(), 0);
                }
            }
        }
    }

    Cursor in_;
    const ReadOptions& options_;
    Graph graph_;
    std::unordered_map<std::int32_t, IdEntry> ids_;
    // Maps the object id of a record that spelled out its members to the layout it defined.
    std::unordered_map<std::int32_t, LayoutId> metadata_;
    std::unordered_map<std::int32_t, std::string> libraries_;
    std::vector<PendingReference> pending_;
    std::uint64_t slotsUsed_ = 0;
    std::size_t depth_ = 0;
    std::int32_t rootId_ = 0;
    // Empty until the root, as a class record at the top level, has been read whole.
    std::optional<NodeId> rootRecord_;
};

}  // namespace

// Reads the stream like `readNrbf`, but when the content is bad and the root's record was
// complete, succeeds with a graph of that one object. The outcome itself does not tell a full
// graph from such a partial one. Running out of memory has no fallback.
engine::Outcome<Graph> readNrbfRoot(std::span<const std::uint8_t> bytes, const ReadOptions& options) {
    // Declared outside the `try` so that the parser and what it has read are still there in the
    // handler.
    std::optional<Parser> parser;
    try {
        parser.emplace(bytes, options);
        return parser->run();
    } catch (const NrbfError& error) {
        std::optional<Graph> root = parser ? parser->completeRoot() : std::nullopt;
        if (root) {
            return std::move(*root);
        }
        return engine::Outcome<Graph>::failure(error.what());
    } catch (const std::bad_alloc&) {
        return engine::Outcome<Graph>::failure("out of memory");
    }
}

// All or nothing: an error anywhere in the stream discards what was read and returns the message.
engine::Outcome<Graph> readNrbf(std::span<const std::uint8_t> bytes, const ReadOptions& options) {
    try {
        return Parser(bytes, options).run();
    } catch (const NrbfError& error) {
        return engine::Outcome<Graph>::failure(error.what());
    } catch (const std::bad_alloc&) {
        return engine::Outcome<Graph>::failure("out of memory");
    }
}

}  // namespace persistence::nrbf
