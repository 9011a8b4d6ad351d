/*
 * Turns a Graph into the bytes of a binary object stream. writeNrbf runs a Writer once: it writes
 * the header, then takes nodes from a queue until none is left, and closes with the end record.
 * Writing a node gives ids to the nodes it refers to and queues the new ones, so objects come out
 * breadth first, while strings and inline value types are written where they are first met. Ids
 * depend on the order of requests to the shared IdCounter, so moving a request changes the numbers
 * in the output. Broken graphs raise exceptions inside, which become a failed Outcome at the end.
 */
#include "persistence/NrbfWriter.h"

#include <deque>
#include <unordered_map>

#include "persistence/NrbfCursor.h"

namespace persistence::nrbf {
namespace {

constexpr std::uint32_t kMaxNullRun256 = 255;

// The standard writer numbers objects from one counter that every id request advances, found or new, except a
// request for the very object of the request before; value types take the counter's next value, negated.
class IdCounter {
public:
    enum class Kind : std::uint8_t { None, Node, String, Library };

    // The new-or-found flag is dropped because run() writes or queues the root itself. As the
    // first request, the root gets id 1.
    std::int32_t rootId(NodeId root, bool isString, std::vector<std::int32_t>& table) {
        return request(isString ? Kind::String : Kind::Node, root, table).first;
    }

    // A table entry of 0 means that no id was given yet. Example: node 5 gets 1, and asking again
    // at once returns 1 and leaves the counter alone. String 0 then gets 2. Node 5 asked for once
    // more returns 1 but uses up 3, so the next new object gets 4.
    std::pair<std::int32_t, bool> request(Kind kind, std::uint32_t index, std::vector<std::int32_t>& table) {
        if (kind == lastKind_ && index == lastIndex_) {
            return {lastId_, false};
        }
        std::int32_t current = next_++;
        std::int32_t& id = table[index];
        bool isNew = id == 0;
        if (isNew) {
            id = current;
        }
        remember(kind, index, id);
        return {id, isNew};
    }

    // Being remembered as the last request, a library ends the repeat shortcut: asking next for
    // the object requested before it advances the counter.
    std::int32_t library(std::uint32_t ordinal) {
        std::int32_t id = next_++;
        remember(Kind::Library, ordinal, id);
        return id;
    }

    // With the counter at 7 this returns -7 and the next id is 8. The last request is not
    // replaced, so the same object asked for before and after an inline value still counts as a
    // repeat.
    std::int32_t inlineValue() { return -(next_++); }

private:
    void remember(Kind kind, std::uint32_t index, std::int32_t id) {
        lastKind_ = kind;
        lastIndex_ = index;
        lastId_ = id;
    }

    std::int32_t next_ = 1;
    // None matches no request, so a first request for index 0 is not taken for a repeat.
    Kind lastKind_ = Kind::None;
    std::uint32_t lastIndex_ = 0;
    std::int32_t lastId_ = 0;
};

class Writer {
public:
    // Keeps a reference to the graph, which must outlive the writer. The id tables are sized here
    // because they are indexed directly by node, string and layout.
    explicit Writer(const Graph& graph)
        : graph_(graph),
          nodeIds_(graph.nodeCount(), 0),
          stringIds_(graph.stringCount(), 0),
          layoutMetadata_(graph.layoutCount(), kUnknownMetadata) {
        out_.reserve(4096 + graph.nodeCount() * 24);
    }

    std::vector<std::uint8_t> run() {
        const Value& root = graph_.root;
        // A null or primitive root has no id that the header could name.
        if (root.kind() != ValueKind::Object && root.kind() != ValueKind::String) {
            throw NrbfError("the root is not an object");
        }
        bool rootIsString = root.kind() == ValueKind::String;
        std::int32_t rootId = ids_.rootId(root.index(), rootIsString, rootIsString ? stringIds_ : nodeIds_);
        header(rootId);
        if (rootIsString) {
            stringRecord(rootId, graph_.string(root.index()));
        } else {
            // Done before the node is written, so a root with id 1 and a library is followed by
            // that library with id 2.
            ensureLibrary(libraryOfNode(root.index()));
            queue_.push_back(root.index());
        }
        while (!queue_.empty()) {
            NodeId node = queue_.front();
            queue_.pop_front();
            writeNode(node, nodeIds_[node]);
        }
        flushNulls();
        u8(static_cast<std::uint8_t>(RecordType::MessageEnd));
        // Moves the buffer out, so a Writer serves for one run.
        return std::move(out_);
    }

private:
    // Lies outside the 32-bit range, because a real metadata id may be negative when the first
    // record of a class was an inline value.
    static constexpr std::int64_t kUnknownMetadata = INT64_MIN;

    void u8(std::uint8_t b) { out_.push_back(b); }
    // Lowest byte first; size is at most 8, which keeps the shift below 64.
    void fixed(std::uint64_t bits, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i) {
            out_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
    }
    void i32(std::int32_t v) { fixed(static_cast<std::uint32_t>(v), 4); }
    // The prefix counts bytes, not characters, in groups of seven bits, low group first, with the
    // high bit set while more follow. A length of 300 is written as AC 02.
    void text(const std::string& s) {
        std::uint32_t length = static_cast<std::uint32_t>(s.size());
        while (length >= 0x80) {
            u8(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        u8(static_cast<std::uint8_t>(length));
        out_.insert(out_.end(), s.begin(), s.end());
    }
    void record(RecordType type) { u8(static_cast<std::uint8_t>(type)); }

    void header(std::int32_t rootId) {
        record(RecordType::SerializedStreamHeader);
        i32(rootId);
        i32(-1);
        i32(1);
        i32(0);
    }

    void utf8Char(std::uint16_t unit) {
        // Half of a surrogate pair has no UTF-8 form of its own, so it becomes U+FFFD, written EF
        // BF BD. Other units keep their value: U+20AC gives E2 82 AC.
        if (unit >= 0xD800 && unit <= 0xDFFF) {
            unit = 0xFFFD;
        }
        if (unit < 0x80) {
            u8(static_cast<std::uint8_t>(unit));
        } else if (unit < 0x800) {
            u8(static_cast<std::uint8_t>(0xC0 | (unit >> 6)));
            u8(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
        } else {
            u8(static_cast<std::uint8_t>(0xE0 | (unit >> 12)));
            u8(static_cast<std::uint8_t>(0x80 | ((unit >> 6) & 0x3F)));
            u8(static_cast<std::uint8_t>(0x80 | (unit & 0x3F)));
        }
    }

    void primitive(const Value& value) {
        // Char and Decimal need their own cases because primitiveSize returns 0 for them, and the
        // default branch would write nothing.
        switch (value.primitiveType()) {
        case PrimitiveType::Char: utf8Char(static_cast<std::uint16_t>(value.bits())); break;
        case PrimitiveType::Decimal: text(graph_.string(value.index())); break;
        default: fixed(value.bits(), primitiveSize(value.primitiveType())); break;
        }
    }

    // `layout` names the class of a member, or is null for an array element.
    void primitiveOf(const MemberType& type, const Value& value, const ClassLayout* layout, std::size_t i) {
        // The value goes out without a type of its own, so a reader takes as many bytes as the
        // declared type needs. Any other value, null included, would shift everything after it.
        if (!value.isPrimitive(type.primitive)) {
            std::string where = layout ? "member " + layout->memberNames[i] + " of " + layout->name
                                       : "an array element";
            throw NrbfError(where + " is declared " + primitiveName(type.primitive) + " but holds another value");
        }
        primitive(value);
    }

    // Must run before the next record is written, or the nulls would land behind a value they
    // precede. One null takes 1 byte, 2 to 255 take 2 bytes, and 256 or more take 5.
    void flushNulls() {
        if (pendingNulls_ == 0) {
            return;
        }
        if (pendingNulls_ == 1) {
            record(RecordType::ObjectNull);
        } else if (pendingNulls_ <= kMaxNullRun256) {
            record(RecordType::ObjectNullMultiple256);
            u8(static_cast<std::uint8_t>(pendingNulls_));
        } else {
            record(RecordType::ObjectNullMultiple);
            i32(static_cast<std::int32_t>(pendingNulls_));
        }
        pendingNulls_ = 0;
    }

    static const std::string& libraryOfType(const MemberType& type) {
        // Static because the function returns a reference to it.
        static const std::string system;
        return type.kind == BinaryType::Class ? type.library : system;
    }

    const std::string& libraryOfNode(NodeId node) const {
        return graph_.isClass(node) ? graph_.layoutOf(node).library : libraryOfType(graph_.arrayNode(node).element);
    }

    // An empty name marks a system class, which has no library record. The name is stored along
    // with its id, so later calls find it and write nothing.
    void ensureLibrary(const std::string& name) {
        if (name.empty() || libraryId(name) != 0) {
            return;
        }
        std::int32_t id = ids_.library(static_cast<std::uint32_t>(libraries_.size()));
        libraries_.emplace_back(name, id);
        flushNulls();
        record(RecordType::BinaryLibrary);
        i32(id);
        text(name);
    }

    std::int32_t libraryId(const std::string& name) const {
        for (const auto& [library, id] : libraries_) {
            if (library == name) {
                return id;
            }
        }
        // Free to mean "not written yet", since the counter starts at 1.
        return 0;
    }

    void writeNode(NodeId node, std::int32_t id) {
        if (graph_.isClass(node)) {
            writeClass(node, id);
        } else {
            writeArray(node, id);
        }
    }

    void stringRecord(std::int32_t id, const std::string& s) {
        record(RecordType::BinaryObjectString);
        i32(id);
        text(s);
    }

    // The id is fixed now although the record follows later, which lets a reference point forward.
    // Only a new node is queued, so a cycle back to a node that already has an id ends here.
    std::int32_t schedule(NodeId node) {
        auto [id, isNew] = ids_.request(IdCounter::Kind::Node, node, nodeIds_);
        if (isNew) {
            queue_.push_back(node);
        }
        return id;
    }

    void reference(std::int32_t id) {
        flushNulls();
        record(RecordType::MemberReference);
        i32(id);
    }

    // Unlike nodes, a new string is written in place with its full text; later uses become
    // references to its id.
    void stringValue(StringId s) {
        auto [id, isNew] = ids_.request(IdCounter::Kind::String, s, stringIds_);
        if (!isNew) {
            reference(id);
            return;
        }
        flushNulls();
        stringRecord(id, graph_.string(s));
    }

    // For a primitive in a slot declared as something else, such as Object. The type byte tells
    // the reader what the declaration does not.
    void typedPrimitive(const Value& value) {
        flushNulls();
        record(RecordType::MemberPrimitiveTyped);
        u8(static_cast<std::uint8_t>(value.primitiveType()));
        primitive(value);
    }

    // The libraries of a class's member types (or of the values they hold) come before the class record.
    void memberLibraries(NodeId node, const ClassLayout& layout) {
        std::span<const Value> values = graph_.slots(node);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const MemberType& type = layout.memberTypes[i];
            if (type.kind == BinaryType::Primitive || type.kind == BinaryType::String) {
                continue;
            }
            // The object held counts before the declared type: a member declared Object that holds
            // an instance from a library gets that library announced here, though its declaration
            // names none.
            ensureLibrary(values[i].kind() == ValueKind::Object ? libraryOfNode(values[i].index())
                                                                : libraryOfType(type));
        }
    }

    void classRecord(std::int32_t id, LayoutId layoutId) {
        const ClassLayout& layout = graph_.layout(layoutId);
        std::int64_t& metadata = layoutMetadata_[layoutId];
        // Looked up until an id is known, then kept for the layout, so its later objects need only
        // the short ClassWithId record.
        if (metadata == kUnknownMetadata) {
            metadata = findMetadata(layoutId);
        }
        flushNulls();
        if (metadata != kUnknownMetadata) {
            record(RecordType::ClassWithId);
            i32(id);
            i32(static_cast<std::int32_t>(metadata));
            return;
        }
        bool user = !layout.library.empty();
        record(user ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
        i32(id);
        text(layout.name);
        i32(static_cast<std::int32_t>(layout.memberNames.size()));
        for (const std::string& name : layout.memberNames) {
            text(name);
        }
        // All kind bytes come first and the details after them, because the kinds tell a reader
        // which members have a detail to read.
        for (const MemberType& type : layout.memberTypes) {
            u8(static_cast<std::uint8_t>(type.kind));
        }
        for (const MemberType& type : layout.memberTypes) {
            typeDetail(type);
        }
        if (user) {
            i32(libraryId(layout.library));
        }
        // Only the first layout of a name is registered. If A has member x in one layout and x and
        // y in another, and the first is written first, each object of the second gets a full
        // record.
        if (metadataByName_.emplace(layout.name, MetadataEntry{id, layoutId}).second) {
            metadata = id;
        }
    }

    // The id of an earlier record of the same class and members, or unknown.
    std::int64_t findMetadata(LayoutId layoutId) const {
        const ClassLayout& layout = graph_.layout(layoutId);
        auto found = metadataByName_.find(layout.name);
        // A matching name is not enough: ClassWithId repeats no members, so the values would be
        // read by the members of the other layout.
        if (found == metadataByName_.end() || !graph_.layout(found->second.layout).sameShape(layout)) {
            return kUnknownMetadata;
        }
        return found->second.id;
    }

    void typeDetail(const MemberType& type) {
        switch (type.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: u8(static_cast<std::uint8_t>(type.primitive)); break;
        case BinaryType::SystemClass: text(type.className); break;
        case BinaryType::Class:
            text(type.className);
            i32(libraryId(type.library));
            break;
        // The remaining kinds say everything in their kind byte.
        default: break;
        }
    }

    // Needs a member type for each slot, as both are walked by the same index. Calls itself
    // through memberValue and objectValue for inline value types, so their whole content sits
    // between the members of the holder.
    void writeClass(NodeId node, std::int32_t id) {
        const ClassNode& cls = graph_.classNode(node);
        const ClassLayout& layout = graph_.layout(cls.layout);
        memberLibraries(node, layout);
        classRecord(id, cls.layout);
        std::span<const Value> values = graph_.slots(node);
        for (std::size_t i = 0; i < values.size(); ++i) {
            memberValue(layout.memberTypes[i], values[i], layout, i);
        }
    }

    void memberValue(const MemberType& type, const Value& value, const ClassLayout& layout, std::size_t i) {
        if (type.kind == BinaryType::Primitive) {
            primitiveOf(type, value, &layout, i);
            return;
        }
        switch (value.kind()) {
        case ValueKind::Null:
            // Nulls of members are not gathered into runs; each gets a record of its own.
            flushNulls();
            record(RecordType::ObjectNull);
            break;
        case ValueKind::Primitive: typedPrimitive(value); break;
        case ValueKind::String: stringValue(value.index()); break;
        case ValueKind::Object: objectValue(type, value.index()); break;
        }
    }

    void objectValue(const MemberType& declared, NodeId node) {
        // A value type goes inline only where the declaration is more specific than Object. In an
        // Object slot it is written like any other object, as a reference to a queued record.
        bool inlineValue = graph_.isClass(node) && graph_.classNode(node).valueType &&
                           declared.kind != BinaryType::Object;
        if (inlineValue) {
            writeClass(node, ids_.inlineValue());
        } else {
            reference(schedule(node));
        }
    }

    // Only these element kinds have a compact array record. Other kinds, further dimensions and
    // lower bounds need the general BinaryArray.
    bool singleShortcut(const ArrayNode& array) const {
        return array.shape == ArrayShape::Single &&
               (array.element.kind == BinaryType::Primitive || array.element.kind == BinaryType::String ||
                array.element.kind == BinaryType::Object);
    }

    void arrayRecord(std::int32_t id, const ArrayNode& array) {
        flushNulls();
        if (singleShortcut(array)) {
            BinaryType kind = array.element.kind;
            record(kind == BinaryType::Primitive ? RecordType::ArraySinglePrimitive
                   : kind == BinaryType::String  ? RecordType::ArraySingleString
                                                 : RecordType::ArraySingleObject);
            i32(id);
            // Throws std::out_of_range when there is no length, which writeNrbf turns into a
            // failure.
            i32(array.lengths.at(0));
            if (kind == BinaryType::Primitive) {
                u8(static_cast<std::uint8_t>(array.element.primitive));
            }
            return;
        }
        record(RecordType::BinaryArray);
        i32(id);
        u8(static_cast<std::uint8_t>(array.shape));
        i32(static_cast<std::int32_t>(array.lengths.size()));
        for (std::int32_t length : array.lengths) {
            i32(length);
        }
        bool offset = array.shape == ArrayShape::SingleOffset || array.shape == ArrayShape::JaggedOffset ||
                      array.shape == ArrayShape::RectangularOffset;
        for (std::size_t i = 0; offset && i < array.lengths.size(); ++i) {
            // Missing bounds count as 0: two lengths with the single lower bound 1 give 1 and 0.
            i32(i < array.lowerBounds.size() ? array.lowerBounds[i] : 0);
        }
        u8(static_cast<std::uint8_t>(array.element.kind));
        typeDetail(array.element);
    }

    void writeArray(NodeId node, std::int32_t id) {
        const ArrayNode& array = graph_.arrayNode(node);
        if (array.element.kind != BinaryType::Primitive) {
            ensureLibrary(libraryOfType(array.element));
        }
        arrayRecord(id, array);
        // Only one-dimensional arrays gather nulls. Three nulls before a string give one
        // ObjectNullMultiple256 with count 3; in a jagged or rectangular array they give three
        // ObjectNull records.
        bool delayNulls = array.shape == ArrayShape::Single || array.shape == ArrayShape::SingleOffset;
        for (const Value& value : graph_.slots(node)) {
            element(array.element, value, delayNulls);
        }
        // Nulls at the end have no later element to flush them, and they must stand before the
        // next node's record.
        flushNulls();
    }

    // Elements of a primitive array are bare values without a record byte. They cannot be null, so
    // no run is pending there.
    void element(const MemberType& type, const Value& value, bool delayNulls) {
        if (type.kind == BinaryType::Primitive) {
            primitiveOf(type, value, nullptr, 0);
            return;
        }
        switch (value.kind()) {
        case ValueKind::Null:
            ++pendingNulls_;
            if (!delayNulls) {
                flushNulls();
            }
            break;
        case ValueKind::Primitive: typedPrimitive(value); break;
        case ValueKind::String: stringValue(value.index()); break;
        case ValueKind::Object: objectValue(type, value.index()); break;
        }
    }

    // The id of the full class record written first under a name, and the layout it described.
    struct MetadataEntry {
        std::int32_t id;
        LayoutId layout;
    };

    const Graph& graph_;
    std::vector<std::uint8_t> out_;
    IdCounter ids_;
    std::vector<std::int32_t> nodeIds_;
    std::vector<std::int32_t> stringIds_;
    std::vector<std::int64_t> layoutMetadata_;
    std::unordered_map<std::string, MetadataEntry> metadataByName_;
    std::vector<std::pair<std::string, std::int32_t>> libraries_;
    std::deque<NodeId> queue_;
    // Nulls met in the current array but not yet written.
    std::uint32_t pendingNulls_ = 0;
};

}  // namespace

// Bytes written before an error are dropped, so the caller gets a whole stream or a message.
engine::Outcome<std::vector<std::uint8_t>> writeNrbf(const Graph& graph) {
    try {
        return Writer(graph).run();
    } catch (const NrbfError& error) {
        return engine::Outcome<std::vector<std::uint8_t>>::failure(error.what());
    } catch (const std::out_of_range&) {
        return engine::Outcome<std::vector<std::uint8_t>>::failure("an array without lengths");
    }
}

}  // namespace persistence::nrbf
