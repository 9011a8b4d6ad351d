// The binary object stream reader and writer: the standard formatter's own files, each record kind by hand,
// references in any order, and damaged or hostile input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "persistence/NrbfReader.h"
#include "persistence/NrbfWriter.h"

using namespace persistence::nrbf;
using engine::Outcome;

namespace {

const std::string kFixtures = std::string(SOLITAIRE_TEST_DATA_DIR) + "/nrbf/";
// Seventy characters, so its length still fits the single length byte that Bytes::text writes.
const char* kLib = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// An absent file is not reported here: the stream iterators yield nothing and the result is an
// empty vector. The truncation test, whose loop would pass on no data, therefore asserts that the
// vector is not empty.
std::vector<std::uint8_t> fixture(const std::string& name) {
    std::ifstream in(kFixtures + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Builds a stream by hand, field by field.
struct Bytes {
    std::vector<std::uint8_t> data;

    // The appenders return *this, so a record reads as one chain in the order of its bytes.
    // Nothing checks that the chain forms a valid record, which is what lets the damaged streams
    // be built the same way.
    Bytes& u8(std::uint8_t b) {
        data.push_back(b);
        return *this;
    }
    Bytes& i32(std::int32_t v) {
        // The cast to unsigned makes the shift of a negative value plain bit movement: -2 becomes
        // FE FF FF FF, low byte first.
        for (int i = 0; i < 4; ++i) {
            data.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        }
        return *this;
    }
    Bytes& text(const std::string& s) {
        // The format stores a length in groups of seven bits, and a byte with its top bit set
        // promises another. One byte is therefore right up to 127 characters; a longer text passed
        // here would produce a damaged stream.
        u8(static_cast<std::uint8_t>(s.size()));
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& record(RecordType type) { return u8(static_cast<std::uint8_t>(type)); }
    // The record type, the id of the root object, a header id of -1, then version 1.0 as two
    // integers, 17 bytes in all. The root is found by its id, so it need not be the first object
    // of the stream.
    Bytes& header(std::int32_t root = 1) {
        return record(RecordType::SerializedStreamHeader).i32(root).i32(-1).i32(1).i32(0);
    }
    Bytes& library(std::int32_t id = 2) { return record(RecordType::BinaryLibrary).i32(id).text(kLib); }
    // A user class with Int32 members, of library 2.
    Bytes& intClass(std::int32_t id, const std::string& name, std::vector<std::string> members) {
        // Writes the description but none of the values, so the caller appends one i32 per member
        // right after it. With {"x", "y"} the names are followed by 0 0 8 8: the kinds of both
        // members first, then both primitive types, and last the library id.
        record(RecordType::ClassWithMembersAndTypes).i32(id).text(name).i32(static_cast<std::int32_t>(members.size()));
        for (const auto& m : members) text(m);
        for (std::size_t i = 0; i < members.size(); ++i) u8(0);
        for (std::size_t i = 0; i < members.size(); ++i) u8(8);
        return i32(2);
    }
    Bytes& end() { return record(RecordType::MessageEnd); }
};

// For streams that must be valid. A failure is recorded with the reader's message and an empty
// Graph comes back, because a fatal assertion cannot be used in a function that returns a value;
// the test then carries on.
Graph read(const std::vector<std::uint8_t>& bytes, const ReadOptions& options = {}) {
    engine::Outcome<Graph> graph = readNrbf(bytes, options);
    EXPECT_TRUE(graph) << graph.error();
    return graph ? std::move(graph.value()) : Graph{};
}

// The index is returned even when the kind check fails, so with several failures in one test the
// first is the one to look at.
NodeId object(const Value& value) {
    EXPECT_EQ(value.kind(), ValueKind::Object);
    return value.index();
}

}  // namespace

TEST(NrbfFixtures, EveryStandardFileIsReadAndWrittenAgainByteForByte) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kFixtures)) {
        if (entry.path().extension() != ".dat") continue;
        ++files;
        std::vector<std::uint8_t> bytes = fixture(entry.path().filename().string());
        engine::Outcome<Graph> graph = readNrbf(bytes);
        ASSERT_TRUE(graph) << entry.path() << ": " << graph.error();
        // Comparing bytes asks more than comparing values: whatever decides ids, record order and
        // record kinds has to survive in the Graph, or the writer could not produce the same file
        // again.
        engine::Outcome<std::vector<std::uint8_t>> again = writeNrbf(graph.value());
        ASSERT_TRUE(again) << again.error();
        EXPECT_EQ(again.value(), bytes) << entry.path();
    }
    // An empty folder would let the loop pass without testing anything; the count prevents that.
    EXPECT_GE(files, 4u);
}

TEST(NrbfFixtures, EveryPrimitiveOfTheStandardWriterReadsBack) {
    Graph g = read(fixture("general-everything.dat"));
    NodeId p = object(g.member(object(g.root), "primitives"));
    EXPECT_TRUE(g.member(p, "b").asBoolean());
    EXPECT_EQ(g.member(p, "u8").bits(), 200u);
    // bits() gives the stored pattern without sign extension: -100 in eight bits is 256 - 100 =
    // 156, or 0x9C. The i16 line casts to an unsigned type for the same reason, which turns -12345
    // into 53191.
    EXPECT_EQ(g.member(p, "i8").bits(), 0x9Cu);
    EXPECT_EQ(g.member(p, "c").bits(), 0xE9u);
    EXPECT_EQ(g.member(p, "i16").bits(), static_cast<std::uint16_t>(-12345));
    EXPECT_EQ(g.member(p, "u16").bits(), 54321u);
    EXPECT_EQ(g.member(p, "i32").asInt32(), -123456789);
    EXPECT_EQ(g.member(p, "u32").bits(), 3000000000u);
    EXPECT_EQ(g.member(p, "i64").asInt64(), -1234567890123456789);
    EXPECT_EQ(g.member(p, "u64").bits(), 12345678901234567890u);
    EXPECT_EQ(g.member(p, "f").asSingle(), 3.25f);
    EXPECT_EQ(g.member(p, "d").asDouble(), -1e300);
    // A decimal is text in the stream and stays a string in the graph. This one is -(2^96 - 1),
    // which neither a 64-bit integer nor a double holds exactly.
    EXPECT_EQ(g.string(g.member(p, "m").index()), "-79228162514264337593543950335");
    EXPECT_EQ(g.string(g.member(p, "small").index()), "0.001");
    // The top two bits hold the kind and the other 62 the ticks; 0x48 begins with binary 01.
    EXPECT_EQ(g.member(p, "when").bits(), 0x48d8decb37dec980u);  // ticks of the date, kind Utc
    // Ticks of 100 nanoseconds, so minus one and a half seconds.
    EXPECT_EQ(g.member(p, "span").asInt64(), -15000000);
    EXPECT_EQ(g.string(g.member(p, "text").index()), "caf\u00e9 \u00fcber \u4e2d\u6587");
    EXPECT_EQ(g.string(g.member(p, "empty").index()), "");
    EXPECT_TRUE(g.member(p, "missing").isNull());
}

TEST(NrbfFixtures, ArraysKeepTheirShapesBoundsAndSharedElements) {
    Graph g = read(fixture("general-everything.dat"));
    NodeId a = object(g.member(object(g.root), "arrays"));

    NodeId grid = object(g.member(a, "grid"));
    EXPECT_EQ(g.arrayNode(grid).shape, ArrayShape::Rectangular);
    EXPECT_EQ(g.arrayNode(grid).lengths, (std::vector<std::int32_t>{2, 3}));
    // slots() is one flat list in which the last index moves fastest: in a 2 by 3 grid, slot 5 is
    // row 1, column 2, as 1 * 3 + 2 = 5.
    EXPECT_EQ(g.slots(grid)[5].asInt32(), 6);

    NodeId names = object(g.member(a, "names"));
    EXPECT_EQ(g.slots(names)[0], g.slots(names)[3]) << "one string, referenced the second time";
    EXPECT_TRUE(g.slots(names)[1].isNull());

    NodeId offset = object(g.member(a, "offset"));
    EXPECT_EQ(g.arrayNode(offset).shape, ArrayShape::SingleOffset);
    EXPECT_EQ(g.arrayNode(offset).lowerBounds, (std::vector<std::int32_t>{5}));
    // Slots count from 0 whatever the lower bound, so slot 2 is the element that the array's own
    // indexing calls 5 + 2 = 7.
    EXPECT_EQ(g.slots(offset)[2].asInt32(), 70);
    EXPECT_EQ(g.arrayNode(object(g.member(a, "offsetGrid"))).lowerBounds, (std::vector<std::int32_t>{1, -1}));

    NodeId jagged = object(g.member(a, "jagged"));
    EXPECT_EQ(g.arrayNode(jagged).element.kind, BinaryType::PrimitiveArray);
    EXPECT_TRUE(g.slots(jagged)[1].isNull());

    NodeId many = object(g.member(a, "manyNulls"));
    // Fatal, because the next lines index up to slot 599 and a span does not check its range.
    ASSERT_EQ(g.slots(many).size(), 600u);
    EXPECT_EQ(g.slots(many)[1], g.slots(many)[599]);
    EXPECT_TRUE(g.slots(many)[300].isNull());

    NodeId objects = object(g.member(a, "objects"));
    // A Value made from a node id carries no contents, so this comparison ends at once although
    // the array contains itself.
    EXPECT_EQ(g.slots(objects)[299], Value::object(objects)) << "an array holding itself";
    EXPECT_TRUE(g.slots(objects)[0].isPrimitive(PrimitiveType::Int32));
    EXPECT_TRUE(g.slots(objects)[4].isPrimitive(PrimitiveType::Char));
    EXPECT_FALSE(g.classNode(object(g.slots(objects)[2])).valueType) << "a boxed structure is its own object";
}

TEST(NrbfFixtures, ReferencesUpTheTreeResolve) {
    Graph g = read(fixture("general-tree.dat"));
    NodeId root = object(g.root);
    // The elements lie one step further than the member suggests: children leads to the list
    // object, and its _items to the array.
    NodeId children = object(g.member(object(g.member(root, "children")), "_items"));
    NodeId child = object(g.slots(children)[0]);
    // Both sides are Values, so this checks that parent leads to the root node itself and not to a
    // second copy of it.
    EXPECT_EQ(g.member(child, "parent"), g.root);
    EXPECT_EQ(g.string(g.member(child, "name").index()), "child");
}

TEST(NrbfRecords, ClassRecordsWithAndWithoutTypesAndMetadataReuse) {
    Bytes b;
    b.header().library();
    // Root: a user class holding a system class and two instances of one user class.
    b.record(RecordType::ClassWithMembersAndTypes).i32(1).text("Root").i32(3).text("sys").text("a").text("b");
    // Three kinds, then their details in member order: kind 3, a system class, takes just a name,
    // while kind 4 takes a name and a library id. The last 2 is the library of Root itself.
    b.u8(3).u8(4).u8(4).text("Sys").text("Pair").i32(2).text("Pair").i32(2).i32(2);
    // Object 5 is written after Root, so this member has to stay open until that record has been
    // read.
    b.record(RecordType::MemberReference).i32(5);
    // A negative id marks a value type written in place: the record stands exactly where the value
    // of member a belongs.
    b.intClass(-3, "Pair", {"x", "y"}).i32(10).i32(20);
    // Its own id, -4, then the id of the record whose description it reuses, -3. Names and types
    // are not repeated, so 30 and 40 follow at once as x and y.
    b.record(RecordType::ClassWithId).i32(-4).i32(-3).i32(30).i32(40);
    // This record names its members but not their types, so the bytes alone do not tell that n is
    // a four-byte integer. The resolver below supplies that.
    b.record(RecordType::SystemClassWithMembers).i32(5).text("Sys").i32(1).text("n").i32(7);
    b.end();

    ReadOptions options;
    options.resolveMemberTypes = [](const ClassLayout& layout) -> std::optional<std::vector<MemberType>> {
        if (layout.name != "Sys") return std::nullopt;
        return std::vector<MemberType>{MemberType::ofPrimitive(PrimitiveType::Int32)};
    };
    Graph g = read(b.data, options);
    NodeId root = object(g.root);
    EXPECT_EQ(g.member(object(g.member(root, "sys")), "n").asInt32(), 7);
    NodeId second = object(g.member(root, "b"));
    EXPECT_EQ(g.member(second, "y").asInt32(), 40);
    EXPECT_TRUE(g.classNode(second).valueType);
    // A record that reuses metadata shares the earlier layout, so both nodes name the same one.
    EXPECT_EQ(g.classNode(second).layout, g.classNode(object(g.member(root, "a"))).layout);

    // The same bytes without a resolver. A guess at the width of n would shift the reading of
    // whatever follows it, so the stream is refused.
    engine::Outcome<Graph> unknown = readNrbf(b.data);
    ASSERT_FALSE(unknown);
    EXPECT_NE(unknown.error().find("without member types"), std::string::npos) << unknown.error();
}

TEST(NrbfRecords, ReferencesForwardAndBackToObjectsArraysAndStrings) {
    Bytes b;
    b.header().library();
    b.record(RecordType::ClassWithMembersAndTypes)
        .i32(1)
        .text("Holder")
        .i32(4)
        .text("s")
        .text("t")
        .text("later")
        .text("arr");
    // Kinds 1 (string) and 2 (object) carry no detail, so the library id follows the four kind
    // bytes directly.
    b.u8(1).u8(1).u8(2).u8(2).i32(2);
    b.record(RecordType::BinaryObjectString).i32(3).text("shared");
    b.record(RecordType::MemberReference).i32(3);
    // The members ask for object 9 and then 7, but the records arrive as 7 and then 9. Open
    // references must therefore be matched by id and not by order.
    b.record(RecordType::MemberReference).i32(9);
    b.record(RecordType::MemberReference).i32(7);
    b.record(RecordType::ArraySingleString).i32(7).i32(2);
    b.record(RecordType::MemberReference).i32(3);
    // Object 9 is still unread here, so an array slot must be able to wait for its target just as
    // a class member does.
    b.record(RecordType::MemberReference).i32(9);
    b.intClass(9, "Later", {"v"}).i32(99);
    b.end();
    Graph g = read(b.data);
    NodeId root = object(g.root);
    EXPECT_EQ(g.member(root, "s"), g.member(root, "t"));
    EXPECT_EQ(g.string(g.member(root, "t").index()), "shared");
    NodeId later = object(g.member(root, "later"));
    EXPECT_EQ(g.member(later, "v").asInt32(), 99);
    NodeId arr = object(g.member(root, "arr"));
    EXPECT_EQ(g.slots(arr)[0], g.member(root, "s"));
    EXPECT_EQ(g.slots(arr)[1], Value::object(later));
}

TEST(NrbfRecords, SingleArraysNullRunsTypedPrimitivesAndLibrariesBetweenValues) {
    Bytes b;
    b.header().library();
    // Six entries fill the 300 slots: a double in 0, a null in 1, 40 nulls in 2 to 41, a class in
    // 42, 256 nulls in 43 to 298 and a reference in 299. A change to one run moves the indices
    // checked below.
    b.record(RecordType::ArraySingleObject).i32(1).i32(300);
    // A primitive in an object slot brings its type along. The two words form 0x3FF0000000000000,
    // which is 1.0, with the low word first.
    b.record(RecordType::MemberPrimitiveTyped)
        .u8(static_cast<std::uint8_t>(PrimitiveType::Double))
        .i32(0)
        .i32(0x3FF00000);
    b.record(RecordType::ObjectNull);
    b.record(RecordType::ObjectNullMultiple256).u8(40);
    // A library record may stand between two values. It fills no slot, or the class after it would
    // land in 43 instead of 42.
    b.library(4);
    b.intClass(-5, "Boxed", {"v"}).i32(3);
    b.record(RecordType::ObjectNullMultiple).i32(256);
    b.record(RecordType::MemberReference).i32(6);
    b.record(RecordType::ArraySinglePrimitive).i32(6).i32(2).u8(static_cast<std::uint8_t>(PrimitiveType::Int16));
    // The elements of a primitive array are packed without records: FF FF is -1 and 01 00 is 1,
    // low byte first.
    b.u8(0xFF).u8(0xFF).u8(1).u8(0);
    b.end();
    Graph g = read(b.data);
    std::span<const Value> items = g.slots(object(g.root));
    ASSERT_EQ(items.size(), 300u);
    EXPECT_EQ(items[0].asDouble(), 1.0);
    EXPECT_TRUE(items[1].isNull() && items[41].isNull());
    EXPECT_EQ(g.member(object(items[42]), "v").asInt32(), 3);
    EXPECT_TRUE(items[298].isNull());
    NodeId shorts = object(items[299]);
    EXPECT_EQ(g.slots(shorts)[0].bits(), 0xFFFFu);
    EXPECT_EQ(g.slots(shorts)[1].bits(), 1u);
}

namespace {

// One stream and a fragment of the message it must cause. Matching the message keeps a case from
// passing because the stream was refused for some other reason.
struct Hostile {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* error;
    ReadOptions options = {};
};

// Stops exactly where the value of member m belongs, so a case appends the value it wants to test.
// The detail byte is written for kinds 0 and 7, which name a primitive type, and ignored
// otherwise. Kinds 3 and 4 need names as well and cannot be built with it.
Bytes rootWith(std::uint8_t kind, std::uint8_t detail) {
    Bytes b;
    b.header().library();
    b.record(RecordType::ClassWithMembersAndTypes).i32(1).text("R").i32(1).text("m").u8(kind);
    if (kind == 0 || kind == 7) b.u8(detail);
    return b.i32(2);
}

std::vector<std::uint8_t> nestedDeeply(int depth) {
    Bytes b;
    b.header().library();
    b.record(RecordType::ClassWithMembersAndTypes).i32(1).text("X").i32(1).text("m").u8(4).text("X").i32(2).i32(2);
    // Each pass puts another X inside the previous one as its member m, with ids -2, -3 and so on
    // and the description of object 1. No closing bytes are needed, since a class record ends with
    // its last value.
    for (int i = 0; i < depth; ++i) b.record(RecordType::ClassWithId).i32(-2 - i).i32(1);
    b.record(RecordType::ObjectNull);
    return b.end().data;
}

std::vector<Hostile> hostileStreams() {
    std::vector<Hostile> cases;
    cases.push_back({"no header", Bytes().u8(5).data, "no header record"});
    cases.push_back({"other version", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0).end().data, "stream version 2.0"});
    cases.push_back({"empty", {}, "file ends inside the header"});
    cases.push_back({"unknown record", Bytes().header().u8(0x20).data, "record type 32"});
    cases.push_back(
        {"reference at top level", Bytes().header().record(RecordType::MemberReference).i32(1).data, "record type 9"});
    cases.push_back({"root missing", Bytes().header(4).library().intClass(1, "A", {}).end().data, "root object 4"});
    cases.push_back({"object id 0", Bytes().header().library().intClass(0, "A", {}).end().data, "object id 0"});
    cases.push_back({"duplicate id", Bytes().header().library().intClass(1, "A", {}).intClass(1, "B", {}).end().data,
                     "used twice"});
    cases.push_back({"duplicate library", Bytes().header().library().library().data, "library id 2 used twice"});
    cases.push_back({"undefined library", Bytes().header().intClass(1, "A", {}).end().data, "not defined before"});
    cases.push_back(
        {"metadata unknown", Bytes().header().record(RecordType::ClassWithId).i32(1).i32(7).data, "no earlier record"});
    // The stream stops right after the count, so the expected message can come only from judging
    // the count itself, before a member name is read.
    cases.push_back(
        {"member count",
         Bytes().header().library().record(RecordType::ClassWithMembersAndTypes).i32(1).text("A").i32(0x7FFFFFFF).data,
         "claims 2147483647 members"});
    cases.push_back(
        {"negative member count",
         Bytes().header().library().record(RecordType::ClassWithMembersAndTypes).i32(1).text("A").i32(-1).data,
         "claims -1 members"});
    // Five bytes with the top bit set give 35 bits and still announce a sixth, more than a length
    // below 2^31 can need.
    cases.push_back(
        {"over-long length",
         Bytes().header().record(RecordType::BinaryLibrary).i32(2).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).data,
         "exceeds 2^31"});
    cases.push_back({"text past the end", Bytes().header().record(RecordType::BinaryLibrary).i32(2).u8(50).u8('a').data,
                     "file ends inside a library name"});
    // The cases below use 3 for a character and 5 for a decimal; 4 is the unassigned number
    // between them.
    cases.push_back({"unknown primitive", rootWith(0, 4).i32(0).end().data, "unknown primitive type 4"});
    cases.push_back({"unknown member kind", rootWith(9, 0).end().data, "unknown member type 9"});
    cases.push_back({"missing reference", rootWith(2, 0).record(RecordType::MemberReference).i32(77).end().data,
                     "object 77, which the file does not contain"});
    cases.push_back({"null run among members",
                     rootWith(2, 0).record(RecordType::ObjectNullMultiple256).u8(2).end().data,
                     "run of nulls among the members"});
    cases.push_back({"header inside a value", rootWith(2, 0).header().data, "record type 0 as a value"});
    // C0 80 spells the zero character in two bytes, which UTF-8 forbids because one is enough. ED
    // A0 80 in the next case would be U+D800, half of a surrogate pair and no character by itself.
    cases.push_back({"bad character", rootWith(0, 3).u8(0xC0).u8(0x80).end().data, "invalid UTF-8"});
    cases.push_back({"surrogate character", rootWith(0, 3).u8(0xED).u8(0xA0).u8(0x80).end().data, "invalid UTF-8"});
    cases.push_back({"bad decimal", rootWith(0, 5).text("1x").end().data, "\"1x\" is not a decimal"});
    cases.push_back(
        {"array rank 0", Bytes().header().record(RecordType::BinaryArray).i32(1).u8(2).i32(0).data, "array of rank 0"});
    // Shape 0 has a single dimension, so its rank must be 1; the case above uses 2, the
    // rectangular shape.
    cases.push_back({"single array of rank 2",
                     Bytes().header().record(RecordType::BinaryArray).i32(1).u8(0).i32(2).data, "array of rank 2"});
    cases.push_back(
        {"unknown array shape", Bytes().header().record(RecordType::BinaryArray).i32(1).u8(6).data, "array shape 6"});
    cases.push_back({"negative length", Bytes().header().record(RecordType::ArraySingleObject).i32(1).i32(-1).data,
                     "impossible size"});
    // 0x10000 * 0x10000 is 2^32, which wraps to 0 in 32 bits, so the size check must not rest on a
    // 32-bit product.
    cases.push_back(
        {"rectangle too large",
         Bytes().header().record(RecordType::BinaryArray).i32(1).u8(2).i32(2).i32(0x10000).i32(0x10000).u8(2).data,
         "impossible size"});
    // A thousand Int32 values need 4000 bytes, and four are left.
    cases.push_back({"primitives past the end",
                     Bytes().header().record(RecordType::ArraySinglePrimitive).i32(1).i32(1000).u8(8).i32(1).data,
                     "passes the end of the file"});
    // These 32 bytes agree with themselves, as the run fills the array exactly. The limit of 2^20
    // slots is what stops so small a file from asking for two thousand million values in memory.
    cases.push_back({"huge null array",
                     Bytes()
                         .header()
                         .record(RecordType::ArraySingleObject)
                         .i32(1)
                         .i32(0x7FFFFFFF)
                         .record(RecordType::ObjectNullMultiple)
                         .i32(0x7FFFFFFF)
                         .end()
                         .data,
                     "more than 1048576 members and elements"});
    cases.push_back({"null run past its array",
                     Bytes()
                         .header()
                         .record(RecordType::ArraySingleObject)
                         .i32(1)
                         .i32(3)
                         .record(RecordType::ObjectNullMultiple256)
                         .u8(5)
                         .end()
                         .data,
                     "run of 5 nulls passes the end"});
    // A run of 0 fills no slot; accepting it would allow endless records that bring the array no
    // nearer to its end.
    cases.push_back({"empty null run",
                     Bytes()
                         .header()
                         .record(RecordType::ArraySingleObject)
                         .i32(1)
                         .i32(3)
                         .record(RecordType::ObjectNullMultiple)
                         .i32(0)
                         .end()
                         .data,
                     "run of 0 nulls"});
    cases.push_back({"values nested too deep", nestedDeeply(100), "nested deeper than 64"});
    cases.push_back(
        {"no end record", Bytes().header().library().intClass(1, "A", {}).data, "file ends inside a record type"});

    Bytes inlineTarget;
    inlineTarget.header().library();
    inlineTarget.record(RecordType::ClassWithMembersAndTypes).i32(1).text("R").i32(2).text("a").text("b");
    inlineTarget.u8(4).u8(2).text("S").i32(2).i32(2);
    // Member a is written in place under id -2 and b then refers to it. A value type belongs to
    // its one holder and cannot be shared, so the reference is refused.
    inlineTarget.intClass(-2, "S", {}).record(RecordType::MemberReference).i32(-2).end();
    cases.push_back({"reference to an inline value", inlineTarget.data, "a value written inside another"});

    Bytes selfCycle;
    selfCycle.header().library();
    selfCycle.record(RecordType::ClassWithMembersAndTypes).i32(1).text("S").i32(1).text("o").u8(2).i32(2);
    selfCycle.record(RecordType::MemberReference).i32(1).end();
    Hostile cycle{"value type holding itself", selfCycle.data, "a value of class S contains itself"};
    // The bytes are valid when S is a class, as AReferenceCycleOfClassesIsAllowed shows. Naming S
    // as a value type turns the reference into containment, and a value cannot contain itself.
    cycle.options.valueTypeClasses = {"S"};
    cases.push_back(cycle);
    return cases;
}

}  // namespace

TEST(NrbfHostile, DamagedAndHostileStreamsAreRefusedWithTheReason) {
    for (const Hostile& c : hostileStreams()) {
        engine::Outcome<Graph> graph = readNrbf(c.bytes, c.options);
        ASSERT_FALSE(graph) << c.name;
        EXPECT_NE(graph.error().find(c.error), std::string::npos) << c.name << ": " << graph.error();
    }
}

TEST(NrbfHostile, AReferenceCycleOfClassesIsAllowed) {
    Bytes b;
    b.header().library();
    b.record(RecordType::ClassWithMembersAndTypes).i32(1).text("S").i32(1).text("o").u8(2).i32(2);
    b.record(RecordType::MemberReference).i32(1).end();
    Graph g = read(b.data);
    EXPECT_EQ(g.member(object(g.root), "o"), g.root);
}

TEST(NrbfHostile, EveryTruncationOfAStandardFileFails) {
    for (const char* name : {"general-everything.dat", "midgame.dat"}) {
        std::vector<std::uint8_t> bytes = fixture(name);
        ASSERT_FALSE(bytes.empty());
        // Ends one short of the full size, so the longest prefix lacks just the last byte. A cut
        // between two records must be noticed as surely as one inside a record.
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            // The span views the full buffer, so the rest of the file lies right behind each
            // prefix. A reader that ignored the length would succeed here and fail the test.
            std::span<const std::uint8_t> prefix(bytes.data(), length);
            engine::Outcome<Graph> graph = readNrbf(prefix);
            ASSERT_FALSE(graph) << name << " cut to " << length;
            ASSERT_FALSE(graph.error().empty());
        }
    }
}

namespace {

// An object array with `nulls` nulls and then one string, as the writer writes it.
std::vector<std::uint8_t> arrayWithNullRun(std::int32_t nulls) {
    Graph g;
    // The slots of a new array are null, so filling the last one leaves a run of exactly `nulls`.
    NodeId array = g.addArray(MemberType::ofObject(), nulls + 1);
    g.set(array, static_cast<std::size_t>(nulls), Value::string(g.addString("x")));
    g.root = Value::object(array);
    engine::Outcome<std::vector<std::uint8_t>> bytes = writeNrbf(g);
    EXPECT_TRUE(bytes) << bytes.error();
    return bytes ? bytes.value() : std::vector<std::uint8_t>{};
}

}  // namespace

TEST(NrbfWriter, NullRunsAreGroupedAsTheStandardWriterGroupsThem) {
    struct Run {
        std::int32_t nulls;
        std::vector<std::uint8_t> record;
    };
    // One null has a record of its own, 10. From 2 to 255 the count fits the one byte of record
    // 13; from 256 on, record 14 takes four bytes, low byte first. 70000 is 0x11170 and so becomes
    // 70 11 01 00.
    for (const Run& run : std::vector<Run>{
             {1, {10}}, {2, {13, 2}}, {255, {13, 255}}, {256, {14, 0, 1, 0, 0}}, {70000, {14, 0x70, 0x11, 1, 0}}}) {
        std::vector<std::uint8_t> bytes = arrayWithNullRun(run.nulls);
        std::vector<std::uint8_t> expected =
            Bytes().header().record(RecordType::ArraySingleObject).i32(1).i32(run.nulls + 1).data;
        expected.insert(expected.end(), run.record.begin(), run.record.end());
        // The array took id 1, so the string that ends the run is object 2.
        Bytes tail;
        tail.record(RecordType::BinaryObjectString).i32(2).text("x").end();
        expected.insert(expected.end(), tail.data.begin(), tail.data.end());
        EXPECT_EQ(bytes, expected) << run.nulls << " nulls";
        engine::Outcome<Graph> back = readNrbf(bytes);
        ASSERT_TRUE(back) << back.error();
        EXPECT_EQ(back->slots(object(back->root)).size(), static_cast<std::size_t>(run.nulls + 1));
    }
}

TEST(NrbfWriter, APrimitiveMemberHoldingAnotherValueIsRefused) {
    Graph g;
    ClassLayout layout{"A", kLib, {"n"}, {MemberType::ofPrimitive(PrimitiveType::Int32)}};
    NodeId node = g.addClass(g.addLayout(layout));
    // The graph accepts a string in a slot declared Int32; the declared type is compared with the
    // value when the graph is written.
    g.set(node, 0, Value::string(g.addString("not a number")));
    g.root = Value::object(node);
    engine::Outcome<std::vector<std::uint8_t>> bytes = writeNrbf(g);
    ASSERT_FALSE(bytes);
    EXPECT_NE(bytes.error().find("member n of A is declared Int32"), std::string::npos) << bytes.error();
}
