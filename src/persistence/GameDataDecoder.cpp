// Reading a saved game: the file's object graph into a GameData record.
#include <stdexcept>

#include "persistence/GameDataFormat.h"
#include "persistence/GameDataSchema.h"
#include "persistence/NrbfReader.h"

namespace persistence {
namespace {

using nrbf::BinaryType;
using nrbf::ClassLayout;
using nrbf::Graph;
using nrbf::MemberType;
using nrbf::NodeId;
using nrbf::Value;
using nrbf::ValueKind;
using schema::Overloaded;

// Thrown inside Decoder and turned into a failed Outcome by the two functions at the end. Those
// catch just this type, so decoding errors have to be thrown as DecodeError.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a value sits in the saved game; spelled out only for an error message.
struct Where {
    // Each step points to its parent on the caller's stack, so a Where must not outlive the one it
    // was made from. No text is built until text() runs.
    const Where* parent = nullptr;
    const char* member = nullptr;
    std::int32_t index = -1;

    static Where top(const char* name) { return Where{nullptr, name, -1}; }
    Where at(std::int32_t i) const { return Where{this, nullptr, i}; }
    Where dot(const char* name) const { return Where{this, name, -1}; }
    std::string text() const {
        // Walks up to the top first, then appends on the way back: top("tablePile"), at(2), at(5),
        // dot("previousPosition") gives "tablePile[2][5].previousPosition".
        std::string head = parent ? parent->text() : std::string();
        if (member == nullptr) {
            return head + "[" + std::to_string(index) + "]";
        }
        return head.empty() ? std::string(member) : head + "." + member;
    }
};

std::string typeText(const MemberType& type) {
    switch (type.kind) {
    case BinaryType::Primitive: return nrbf::primitiveName(type.primitive);
    case BinaryType::String: return "String";
    case BinaryType::Object: return "Object";
    case BinaryType::SystemClass:
    case BinaryType::Class: return type.className;
    case BinaryType::ObjectArray: return "Object[]";
    case BinaryType::StringArray: return "String[]";
    case BinaryType::PrimitiveArray: return std::string(nrbf::primitiveName(type.primitive)) + "[]";
    }
    return "?";
}

// A stored type stands for an expected one when kinds and primitive match and class names name the same class.
bool sameType(const MemberType& stored, const MemberType& expected) {
    if (stored.kind != expected.kind) {
        return false;
    }
    switch (stored.kind) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: return stored.primitive == expected.primitive;
    case BinaryType::SystemClass:
        // A list's class name carries its element type in double brackets. When the expected name
        // is a list of cards or moves, schema::isListClass judges the stored name instead of a
        // letter-by-letter comparison.
        for (const char* element : {schema::kCard, schema::kMove}) {
            if (expected.className.find(std::string("[[") + element + ",") != std::string::npos) {
                bool array = expected.className.ends_with("[]");
                // Cuts off "[]" from an array of lists. A stored name without that ending loses
                // two characters here, but the comparison in the next line refuses it before the
                // name is used.
                std::string name = array ? stored.className.substr(0, stored.className.size() - 2) : stored.className;
                return (stored.className.ends_with("[]") == array) && schema::isListClass(name, element);
            }
        }
        return stored.className == expected.className;
    // The library is judged by schema::isGameLibrary and not compared with expected.library.
    case BinaryType::Class: return stored.className == expected.className && schema::isGameLibrary(stored.library);
    default: return true;
    }
}

// Walks the graph from the root down and builds one GameData. For each class instance memberSlots
// gives the position of every known member, and the member's pointer type decides how its value is
// read. A missing member keeps the record's default; a wrong type or class throws.
class Decoder {
public:
    explicit Decoder(const Graph& graph) : graph_(graph) {}

    GameData decode() { return decodeRoot(false); }

    // Only the root's own numbers and switches: the counters, settings and statistics, without piles, undo list,
    // game state or texts.
    GameData decodeScalars() { return decodeRoot(true); }

private:
    // Shared by both public entry points. The member types are checked for the whole table even
    // when scalarsOnly skips a field, so a pile member stored under a wrong type fails the scalar
    // read as well.
    GameData decodeRoot(bool scalarsOnly) {
        if (graph_.root.kind() != ValueKind::Object || !isGameClass(graph_.root.index(), schema::kGameData)) {
            throw DecodeError("the file does not hold a " + std::string(schema::kGameData) + " but " +
                              describe(graph_.root));
        }
        GameData data;
        NodeId root = graph_.root.index();
        const std::vector<int>& slots = memberSlots(root, schema::kGameDataMembers);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const auto& member = schema::kGameDataMembers[i];
            // -1 stands for a member the class lacks; the field then keeps its value from
            // GameData, such as 0 or an empty list.
            if (slots[i] >= 0 && (!scalarsOnly || isScalar(member.field))) {
                readField(data, member.field, graph_.slots(root)[static_cast<std::size_t>(slots[i])],
                          Where::top(member.name));
            }
        }
        return data;
    }

    // Tests which member pointer type the variant holds, so a new int32, float or bool in the
    // schema table counts as scalar without a change here.
    static bool isScalar(const schema::GameDataField& field) {
        return std::holds_alternative<bool GameData::*>(field) ||
               std::holds_alternative<std::int32_t GameData::*>(field) ||
               std::holds_alternative<float GameData::*>(field);
    }

    std::string describe(const Value& value) const {
        switch (value.kind()) {
        case ValueKind::Null: return "null";
        case ValueKind::Primitive: return nrbf::primitiveName(value.primitiveType());
        case ValueKind::String: return "a string";
        case ValueKind::Object:
            return graph_.isClass(value.index()) ? graph_.layoutOf(value.index()).name : std::string("an array");
        }
        return "?";
    }

    bool isGameClass(NodeId node, const std::string& name) const {
        if (!graph_.isClass(node)) {
            return false;
        }
        const ClassLayout& layout = graph_.layoutOf(node);
        return layout.name == name && schema::isGameLibrary(layout.library);
    }

    // The member's value when the class has it (checking its stored type), nothing when it lacks it.
    std::optional<Value> memberValue(NodeId node, const char* name, const MemberType& expected) const {
        std::optional<std::size_t> slot = checkedSlot(node, name, expected);
        if (!slot) {
            return std::nullopt;
        }
        return graph_.slots(node)[*slot];
    }

    // For each member of the table, the node's slot holding it or -1. A class's members and their stored types
    // are checked once, at its first instance.
    template <typename Members>
    const std::vector<int>& memberSlots(NodeId node, const Members& members) const {
        nrbf::LayoutId layoutId = graph_.classNode(node).layout;
        // Growing to layoutCount() in one go matters: decodeRoot holds a reference to its slots
        // while the cards and moves below it call memberSlots again, and another resize would move
        // the vectors under it.
        if (slotCache_.size() <= layoutId) {
            slotCache_.resize(graph_.layoutCount());
        }
        std::vector<int>& slots = slotCache_[layoutId];
        // Empty means not looked up yet, since a looked-up class has one entry per member of the
        // table. The cache is keyed by layout alone, so a class must always be asked for with the
        // same table; the callers ensure that by checking the class name first.
        if (slots.empty()) {
            for (const auto& member : members) {
                std::optional<std::size_t> slot = checkedSlot(node, member.name, schema::typeOf(member.field));
                slots.push_back(slot ? static_cast<int>(*slot) : -1);
            }
        }
        return slots;
    }

    // Returns nothing when the class lacks the member, as older files may, but throws when the
    // member is there under another type.
    std::optional<std::size_t> checkedSlot(NodeId node, const char* name, const MemberType& expected) const {
        const ClassLayout& layout = graph_.layoutOf(node);
        int index = layout.memberIndex(name);
        if (index < 0) {
            return std::nullopt;
        }
        const MemberType& stored = layout.memberTypes[static_cast<std::size_t>(index)];
        if (!sameType(stored, expected)) {
            throw DecodeError(layout.name + "." + name + " is stored as " + typeText(stored) + ", not " +
                              typeText(expected));
        }
        return static_cast<std::size_t>(index);
    }

    std::string text(const Value& value, const Where& where) const {
        if (value.isNull()) {
            return {};
        }
        if (value.kind() != ValueKind::String) {
            throw DecodeError(where.text() + " holds " + describe(value) + ", not a text");
        }
        return graph_.string(value.index());
    }

    // Returns the node id only after kind, class name and library are confirmed; null is refused,
    // so callers that allow null test for it before.
    NodeId objectOf(const Value& value, const std::string& className, const Where& where) const {
        if (value.kind() != ValueKind::Object || !isGameClass(value.index(), className)) {
            throw DecodeError(where.text() + " holds " + describe(value) + ", not a " + className);
        }
        return value.index();
    }

    // The value getters need no check here because checkedSlot has already matched the member's
    // stored type. Texts, lists and the game state refer to other nodes, so their own readers
    // check what they point to.
    void readField(GameData& data, const schema::GameDataField& field, const Value& value, const Where& name) {
        std::visit(Overloaded{
                       [&](bool GameData::*p) { data.*p = value.asBoolean(); },
                       [&](std::int32_t GameData::*p) { data.*p = value.asInt32(); },
                       [&](float GameData::*p) { data.*p = value.asSingle(); },
                       [&](std::string GameData::*p) { data.*p = text(value, name); },
                       [&](SavedGameState GameData::*p) { data.*p = gameState(value); },
                       [&](CardList GameData::*p) { data.*p = cardList(value, name); },
                       [&](std::array<CardList, 7> GameData::*p) { piles(data.*p, value, name); },
                       [&](std::array<CardList, 4> GameData::*p) { piles(data.*p, value, name); },
                       [&](SavedList<SavedMove> GameData::*p) { data.*p = moveList(value, name); },
                   },
                   field);
    }

    // The enum is stored as an object with an Int32 member. A missing number reads as 0, playing;
    // 0 to 3 are accepted and 4 throws, so the cast below yields a named enumerator.
    SavedGameState gameState(const Value& value) const {
        NodeId node = objectOf(value, schema::kGameState, Where::top("gameState"));
        std::optional<Value> raw = memberValue(node, schema::kEnumValue,
                                               MemberType::ofPrimitive(nrbf::PrimitiveType::Int32));
        std::int32_t state = raw ? raw->asInt32() : 0;
        if (state < 0 || state > static_cast<std::int32_t>(SavedGameState::gamewon)) {
            throw DecodeError("gameState " + std::to_string(state) + " is no game state");
        }
        return static_cast<SavedGameState>(state);
    }

    // A view of a list's raw storage: items spans all slots of the array in the graph, used or
    // not, and size tells how many of them count.
    struct ListParts {
        std::span<const Value> items;
        std::int32_t size = 0;
        std::int32_t version = 0;
    };

    // The item storage and count of a system list, checked against each other.
    ListParts listParts(const Value& value, const char* element, const Where& where) const {
        if (value.kind() != ValueKind::Object || !graph_.isClass(value.index()) ||
            !schema::isListClass(graph_.layoutOf(value.index()).name, element)) {
            throw DecodeError(where.text() + " holds " + describe(value) + ", not a list of " + element);
        }
        NodeId list = value.index();
        MemberType int32 = MemberType::ofPrimitive(nrbf::PrimitiveType::Int32);
        std::optional<Value> items = memberValue(list, schema::kItems,
                                                 schema::gameClassType((std::string(element) + "[]").c_str()));
        std::optional<Value> size = memberValue(list, schema::kSize, int32);
        std::optional<Value> version = memberValue(list, schema::kVersion, int32);
        // The version may be missing and then reads as 0, but without an item array or a count the
        // list cannot be read.
        if (!items || !size || items->kind() != ValueKind::Object || graph_.isClass(items->index())) {
            throw DecodeError(where.text() + " has no item array");
        }
        const nrbf::ArrayNode& array = graph_.arrayNode(items->index());
        // One dimension starting at index 0; an array with no stored lower bounds passes.
        if (array.lengths.size() != 1 || (!array.lowerBounds.empty() && array.lowerBounds[0] != 0)) {
            throw DecodeError(where.text() + " items are not a simple array");
        }
        ListParts parts{graph_.slots(items->index()), size->asInt32(), version ? version->asInt32() : 0};
        // Callers index items up to size without further checks, so it has to lie within the
        // storage: with 8 slots, 5 passes and 9 throws.
        if (parts.size < 0 || static_cast<std::size_t>(parts.size) > parts.items.size()) {
            throw DecodeError(where.text() + " counts " + std::to_string(parts.size) + " items in room for " +
                              std::to_string(parts.items.size()));
        }
        return parts;
    }

    // An empty list that already has the stored capacity and version. For 8 slots and a size of 5,
    // capacity becomes 8 and room for 5 items is reserved, so pushing them does not reallocate.
    template <typename T>
    static SavedList<T> emptyList(const ListParts& parts) {
        SavedList<T> list;
        list.capacity = static_cast<std::int32_t>(parts.items.size());
        list.version = parts.version;
        list.items.reserve(static_cast<std::size_t>(parts.size));
        return list;
    }

    CardList cardList(const Value& value, const Where& where) const {
        // Returned with capacity and version unset, unlike an empty list that is present in the
        // file.
        if (value.isNull()) {
            return {};
        }
        ListParts parts = listParts(value, schema::kCard, where);
        CardList list = emptyList<SerializableCard>(parts);
        for (std::int32_t i = 0; i < parts.size; ++i) {
            Where at = where.at(i);
            list.items.push_back(card(objectOf(parts.items[static_cast<std::size_t>(i)], schema::kCard, at), at));
        }
        return list;
    }

    // Fills a fixed array of lists, 7 for the table and 4 for the suits, and refuses any other
    // length. A null array leaves the piles empty, and a null entry makes that one pile empty
    // through cardList.
    template <std::size_t N>
    void piles(std::array<CardList, N>& piles, const Value& value, const Where& where) const {
        if (value.isNull()) {
            return;
        }
        if (value.kind() != ValueKind::Object || graph_.isClass(value.index())) {
            throw DecodeError(where.text() + " holds " + describe(value) + ", not an array of lists");
        }
        std::span<const Value> lists = graph_.slots(value.index());
        if (graph_.arrayNode(value.index()).lengths.size() != 1 || lists.size() != N) {
            throw DecodeError(where.text() + " holds " + std::to_string(lists.size()) + " lists, not " +
                              std::to_string(N));
        }
        for (std::size_t i = 0; i < N; ++i) {
            piles[i] = cardList(lists[i], where.at(static_cast<std::int32_t>(i)));
        }
    }

    // Reads just the members present. A position that is missing or null stays unset instead of
    // throwing, and cardProblem is what refuses it.
    SerializableCard card(NodeId node, const Where& where) const {
        SerializableCard card;
        const std::vector<int>& slots = memberSlots(node, schema::kCardMembers);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] < 0) {
                continue;
            }
            const auto& member = schema::kCardMembers[i];
            const Value* value = &graph_.slots(node)[static_cast<std::size_t>(slots[i])];
            std::visit(Overloaded{
                           [&](bool SerializableCard::*p) { card.*p = value->asBoolean(); },
                           [&](std::int32_t SerializableCard::*p) { card.*p = value->asInt32(); },
                           [&](float SerializableCard::*p) { card.*p = value->asSingle(); },
                           [&](std::optional<Vector3Serializer> SerializableCard::*p) {
                               card.*p = position(*value, where.dot(member.name));
                           },
                       },
                       member.field);
        }
        return card;
    }

    std::optional<Vector3Serializer> position(const Value& value, const Where& where) const {
        if (value.isNull()) {
            return std::nullopt;
        }
        NodeId node = objectOf(value, schema::kVector3, where);
        Vector3Serializer position;
        const std::vector<int>& slots = memberSlots(node, schema::kVector3Members);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] >= 0) {
                position.*schema::kVector3Members[i].field =
                    graph_.slots(node)[static_cast<std::size_t>(slots[i])].asSingle();
            }
        }
        return position;
    }

    SavedList<SavedMove> moveList(const Value& value, const Where& where) const {
        if (value.isNull()) {
            return {};
        }
        ListParts parts = listParts(value, schema::kMove, where);
        SavedList<SavedMove> list = emptyList<SavedMove>(parts);
        for (std::int32_t i = 0; i < parts.size; ++i) {
            addMove(parts.items[static_cast<std::size_t>(i)], list.items, where.at(i));
        }
        return list;
    }

    // Appends one record of type M and fills it through a reference into the vector. That
    // reference holds because nothing else is appended until the call ends.
    template <typename M>
    void moveRecord(NodeId node, const schema::MoveClass<M>& cls, std::vector<SavedMove>& moves,
                    const Where& where) const {
        M& move = std::get<M>(moves.emplace_back(std::in_place_type<M>));
        const std::vector<int>& slots = memberSlots(node, cls.members);
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] < 0) {
                continue;
            }
            const auto& member = cls.members[i];
            const Value* value = &graph_.slots(node)[static_cast<std::size_t>(slots[i])];
            std::visit(Overloaded{
                           [&](bool M::*p) { move.*p = value->asBoolean(); },
                           [&](std::int32_t M::*p) { move.*p = value->asInt32(); },
                           [&](std::string M::*p) { move.*p = text(*value, where.dot(member.name)); },
                       },
                       member.field);
        }
    }

    // Unlike texts and lists, a null record is refused, so each counted slot gives exactly one
    // entry and the messages of undoListProblem use the same index as the file.
    void addMove(const Value& value, std::vector<SavedMove>& moves, const Where& where) const {
        if (value.kind() != ValueKind::Object || !graph_.isClass(value.index())) {
            throw DecodeError(where.text() + " holds " + describe(value) + ", not an undo record");
        }
        NodeId node = value.index();
        // The numbers follow the names array in moveKind; the two have to change together.
        switch (moveKind(node)) {
        case 0: moveRecord(node, schema::moveDeckClass(), moves, where); break;
        case 1: moveRecord(node, schema::moveTurnDeckClass(), moves, where); break;
        case 2: moveRecord(node, schema::moveFromToClass(), moves, where); break;
        case 3: moveRecord(node, schema::moveTurnCardClass(), moves, where); break;
        default: throw DecodeError(where.text() + " is an undo record of unknown class " + describe(value));
        }
    }

    // Which undo record class (in the order of SavedMove) a node is, or -1; found once per class.
    int moveKind(NodeId node) const {
        nrbf::LayoutId layout = graph_.classNode(node).layout;
        // New entries start at kUnknownKind, so a class not yet looked up differs from one found
        // to match nothing, which is -1.
        if (moveKindCache_.size() <= layout) {
            moveKindCache_.resize(graph_.layoutCount(), kUnknownKind);
        }
        int& kind = moveKindCache_[layout];
        if (kind == kUnknownKind) {
            const char* names[] = {schema::moveDeckClass().name, schema::moveTurnDeckClass().name,
                                   schema::moveFromToClass().name, schema::moveTurnCardClass().name};
            kind = -1;
            // Ends at the first match: for the third name kind goes -1, -1, 2 and the loop stops.
            for (int i = 0; i < 4 && kind < 0; ++i) {
                kind = isGameClass(node, names[i]) ? i : -1;
            }
        }
        return kind;
    }

    // Held by reference, so the graph must outlive the decoder; the functions below use the
    // decoder as a temporary while graph is in scope.
    const Graph& graph_;
    static constexpr int kUnknownKind = -2;

    // Both caches are indexed by layout id and are mutable because the const read methods fill
    // them.
    mutable std::vector<std::vector<int>> slotCache_;
    mutable std::vector<int> moveKindCache_;
};

nrbf::ReadOptions readOptions() {
    nrbf::ReadOptions options;
    options.resolveMemberTypes = schema::knownMemberTypes;
    options.valueTypeClasses = {schema::kCard, schema::kGameState};
    return options;
}

}  // namespace

// Reads the graph, then decodes it; a failure of either step comes back as an Outcome. The version
// fixups and checkGameData are not applied here, so the caller gets the values as stored.
engine::Outcome<GameData> decodeGameData(std::span<const std::uint8_t> bytes) {
    engine::Outcome<Graph> graph = nrbf::readNrbf(bytes, readOptions());
    if (!graph) {
        return engine::Outcome<GameData>::failure(graph.error());
    }
    try {
        return Decoder(graph.value()).decode();
    } catch (const DecodeError& error) {
        return engine::Outcome<GameData>::failure(error.what());
    }
}

// Works from readNrbfRoot and decodes scalars only. The piles stay empty in the result, so
// checkGameData would refuse it with 0 cards; checkStatistics is the check that fits.
engine::Outcome<GameData> decodeGameDataRecord(std::span<const std::uint8_t> bytes) {
    engine::Outcome<Graph> graph = nrbf::readNrbfRoot(bytes, readOptions());
    if (!graph) {
        return engine::Outcome<GameData>::failure(graph.error());
    }
    try {
        return Decoder(graph.value()).decodeScalars();
    } catch (const DecodeError& error) {
        return engine::Outcome<GameData>::failure(error.what());
    }
}

}  // namespace persistence
