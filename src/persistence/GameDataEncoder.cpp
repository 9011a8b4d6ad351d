// Writing a saved game: a GameData record as the object graph the standard formatter writes, byte for byte.
#include "persistence/GameDataFormat.h"
#include "persistence/GameDataSchema.h"
#include "persistence/NrbfWriter.h"

namespace persistence {
namespace {

using nrbf::Graph;
using nrbf::LayoutId;
using nrbf::MemberType;
using nrbf::NodeId;
using nrbf::Value;
using schema::Overloaded;

// The layout's library stays unset here, unlike in gameStateLayout, because the class name from
// listClass already spells out the element's library. The three members stand in the slot order
// that listNode fills: item array, count, version.
nrbf::ClassLayout listLayout(const std::string& element) {
    nrbf::ClassLayout layout;
    layout.name = schema::listClass(element);
    layout.memberNames = {schema::kItems, schema::kSize, schema::kVersion};
    layout.memberTypes = {MemberType::ofClass(element + "[]", schema::kLibrary),
                          MemberType::ofPrimitive(nrbf::PrimitiveType::Int32),
                          MemberType::ofPrimitive(nrbf::PrimitiveType::Int32)};
    return layout;
}

// The enum is stored as an object of its own class with a single Int32 member, which gameState
// fills as slot 0.
nrbf::ClassLayout gameStateLayout() {
    nrbf::ClassLayout layout;
    layout.name = schema::kGameState;
    layout.library = schema::kLibrary;
    layout.memberNames = {schema::kEnumValue};
    layout.memberTypes = {MemberType::ofPrimitive(nrbf::PrimitiveType::Int32)};
    return layout;
}

// Turns one GameData into one graph. The constructor registers the layouts up front, and the
// methods then use a member's index in its schema table as its slot number, so a table and its
// layout must keep the same order. A method that adds a node returns a Value referring to it, and
// its caller stores that in a slot of the parent. An instance serves a single build: the graph is
// moved out at the end, and the cached node ids mean nothing outside it.
class Encoder {
public:
    Encoder()
        : gameData_(graph_.addLayout(schema::layoutOf(schema::kGameData, schema::kGameDataMembers))),
          card_(graph_.addLayout(schema::layoutOf(schema::kCard, schema::kCardMembers))),
          vector3_(graph_.addLayout(schema::layoutOf(schema::kVector3, schema::kVector3Members))),
          gameState_(graph_.addLayout(gameStateLayout())),
          cardList_(graph_.addLayout(listLayout(schema::kCard))),
          moveList_(graph_.addLayout(listLayout(schema::kMove))),
          moveDeck_(graph_.addLayout(schema::layoutOf(schema::moveDeckClass().name, schema::moveDeckClass().members))),
          moveTurnDeck_(graph_.addLayout(
              schema::layoutOf(schema::moveTurnDeckClass().name, schema::moveTurnDeckClass().members))),
          moveFromTo_(
              graph_.addLayout(schema::layoutOf(schema::moveFromToClass().name, schema::moveFromToClass().members))),
          moveTurnCard_(graph_.addLayout(
              schema::layoutOf(schema::moveTurnCardClass().name, schema::moveTurnCardClass().members))) {}

    // The root node is added before the nodes its members need, and members are filled in table
    // order, so reordering kGameDataMembers also changes the order in which nodes enter the graph.
    Graph build(const GameData& data) {
        NodeId root = graph_.addClass(gameData_);
        for (std::size_t i = 0; i < schema::kGameDataMembers.size(); ++i) {
            graph_.set(root, i, field(data, schema::kGameDataMembers[i].field));
        }
        graph_.root = Value::object(root);
        // A data member is not moved implicitly on return; without std::move this would ask for a
        // copy of the whole graph.
        return std::move(graph_);
    }

private:
    // The type of the member pointer selects the conversion. There is no fallback branch, so a new
    // alternative in the variant does not compile until it gets a lambda here.
    Value field(const GameData& data, const schema::GameDataField& field) {
        return std::visit(Overloaded{
                              [&](bool GameData::*p) { return Value::boolean(data.*p); },
                              [&](std::int32_t GameData::*p) { return Value::int32(data.*p); },
                              [&](float GameData::*p) { return Value::single(data.*p); },
                              [&](std::string GameData::*p) { return Value::string(graph_.addString(data.*p)); },
                              [&](SavedGameState GameData::*p) { return gameState(data.*p); },
                              [&](CardList GameData::*p) { return cardList(data.*p); },
                              [&](std::array<CardList, 7> GameData::*p) { return piles(data.*p); },
                              [&](std::array<CardList, 4> GameData::*p) { return piles(data.*p); },
                              [&](SavedList<SavedMove> GameData::*p) { return moveList(data.*p); },
                          },
                          field);
    }

    Value gameState(SavedGameState state) {
        NodeId node = graph_.addClass(gameState_, true);
        graph_.set(node, 0, Value::int32(static_cast<std::int32_t>(state)));
        return Value::object(node);
    }

    // The item array must already exist, since its id goes into slot 0. Slot 1 takes the number of
    // items held, not the length of that array.
    template <typename T>
    NodeId listNode(LayoutId layout, const SavedList<T>& list, NodeId items) {
        NodeId node = graph_.addClass(layout);
        graph_.set(node, 0, Value::object(items));
        graph_.set(node, 1, Value::int32(static_cast<std::int32_t>(list.items.size())));
        // A list without a recorded version gets its count instead: 3 items and no version write
        // 3, while a recorded 8 is written as 8.
        graph_.set(node, 2, Value::int32(list.version.value_or(static_cast<std::int32_t>(list.items.size()))));
        return node;
    }

    // Every empty list shares one empty item array, as the system lists of one element class do.
    Value cardList(const CardList& list) {
        // The capacity may exceed the number of cards but must not be below it: the loop stops at
        // the capacity, while listNode still writes the full count.
        std::int32_t capacity = storageOf(list);
        NodeId items = 0;
        // Just the item array is shared. Three empty lists still give three list nodes, each with
        // its own version, all referring to one array of length 0.
        if (capacity == 0) {
            if (!emptyCards_) {
                emptyCards_ = graph_.addArray(schema::gameClassType(schema::kCard), 0);
            }
            items = *emptyCards_;
        } else {
            items = graph_.addArray(schema::gameClassType(schema::kCard), capacity);
            for (std::int32_t i = 0; i < capacity; ++i) {
                std::size_t slot = static_cast<std::size_t>(i);
                // With capacity 8 and 5 cards, slots 0 to 4 get a node each and slots 5 to 7 all
                // refer to the one default card. emptyCard runs just for spare slots, so a graph
                // without any never contains that node.
                graph_.set(items, slot, slot < list.items.size() ? card(list.items[slot]) : emptyCard());
            }
        }
        return Value::object(listNode(cardList_, list, items));
    }

    // N comes from the field's type, 7 or 4 here. An empty pile still gets a list node, so no slot
    // of this array is left unset.
    template <std::size_t N>
    Value piles(const std::array<CardList, N>& lists) {
        NodeId array = graph_.addArray(schema::cardListType(), static_cast<std::int32_t>(N));
        for (std::size_t i = 0; i < N; ++i) {
            graph_.set(array, i, cardList(lists[i]));
        }
        return Value::object(array);
    }

    // Slots past a list's count hold the default card: no positions, every number 0.
    Value emptyCard() {
        // Built on first need, then reused by the spare slots of every card list in this graph,
        // because the id is kept in the encoder and not per list.
        if (!emptyCard_) {
            emptyCard_ = graph_.addClass(card_, true);
            NodeId node = *emptyCard_;
            // The lambdas leave their pointers unnamed, as the member's type alone decides which
            // zero is written. The empty lambda for positions leaves those slots as addClass made
            // them.
            for (std::size_t i = 0; i < schema::kCardMembers.size(); ++i) {
                std::visit(Overloaded{
                               [&](bool SerializableCard::*) { graph_.set(node, i, Value::boolean(false)); },
                               [&](std::int32_t SerializableCard::*) { graph_.set(node, i, Value::int32(0)); },
                               [&](float SerializableCard::*) { graph_.set(node, i, Value::single(0.0f)); },
                               [&](std::optional<Vector3Serializer> SerializableCard::*) {},
                           },
                           schema::kCardMembers[i].field);
            }
        }
        return Value::object(*emptyCard_);
    }

    // Each call adds a new node, so two cards with equal values remain two objects. Position nodes
    // are added while the card's own slots are being filled, after the card's node.
    Value card(const SerializableCard& card) {
        NodeId node = graph_.addClass(card_, true);
        for (std::size_t i = 0; i < schema::kCardMembers.size(); ++i) {
            graph_.set(
                node, i,
                std::visit(Overloaded{
                               [&](bool SerializableCard::*p) { return Value::boolean(card.*p); },
                               [&](std::int32_t SerializableCard::*p) { return Value::int32(card.*p); },
                               [&](float SerializableCard::*p) { return Value::single(card.*p); },
                               [&](std::optional<Vector3Serializer> SerializableCard::*p) { return position(card.*p); },
                           },
                           schema::kCardMembers[i].field));
        }
        return Value::object(node);
    }

    // A missing position becomes a null reference, not a vector of zeros, so the two stay distinct
    // in the file. The members are all floats, which is why no visit is needed.
    Value position(const std::optional<Vector3Serializer>& position) {
        if (!position) {
            return Value::null();
        }
        NodeId node = graph_.addClass(vector3_);
        for (std::size_t i = 0; i < schema::kVector3Members.size(); ++i) {
            graph_.set(node, i, Value::single((*position).*schema::kVector3Members[i].field));
        }
        return Value::object(node);
    }

    // The loop ends at the item count, not the capacity, so spare slots stay as addArray made
    // them, with no default record as in cardList. The record holds a single move list, so an
    // empty one has no other list to share its array with.
    Value moveList(const SavedList<SavedMove>& list) {
        std::int32_t capacity = storageOf(list);
        NodeId items = graph_.addArray(schema::gameClassType(schema::kMove), capacity);
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            // This calls the member function below, not std::move: finding a class member by that
            // name stops the argument-dependent lookup that a std::variant argument would bring
            // in.
            graph_.set(items, i, move(list.items[i]));
        }
        return Value::object(listNode(moveList_, list, items));
    }

    // The layout must be the one registered from the same cls, since the position in cls.members
    // is used as the slot number. Both cls and move fix M, so a record cannot be paired with
    // another type's member table.
    template <typename M>
    Value moveRecord(LayoutId layout, const schema::MoveClass<M>& cls, const M& move) {
        NodeId node = graph_.addClass(layout);
        for (std::size_t i = 0; i < cls.members.size(); ++i) {
            graph_.set(node, i,
                       std::visit(Overloaded{
                                      [&](bool M::*p) { return Value::boolean(move.*p); },
                                      [&](std::int32_t M::*p) { return Value::int32(move.*p); },
                                      [&](std::string M::*p) { return Value::string(graph_.addString(move.*p)); },
                                  },
                                  cls.members[i].field));
        }
        return Value::object(node);
    }

    // The variant's current alternative picks a layout and a member table, which have to be
    // changed together when a kind of move is added.
    Value move(const SavedMove& move) {
        return std::visit(
            Overloaded{
                [&](const SavedMoveDeck& m) { return moveRecord(moveDeck_, schema::moveDeckClass(), m); },
                [&](const SavedMoveTurnDeck& m) { return moveRecord(moveTurnDeck_, schema::moveTurnDeckClass(), m); },
                [&](const SavedMoveFromTo& m) { return moveRecord(moveFromTo_, schema::moveFromToClass(), m); },
                [&](const SavedMoveTurnCard& m) { return moveRecord(moveTurnCard_, schema::moveTurnCardClass(), m); },
            },
            move);
    }

    // Must stay declared before the layout ids: members are initialized in declaration order, and
    // each id comes from a call on this graph.
    Graph graph_;
    LayoutId gameData_;
    LayoutId card_;
    LayoutId vector3_;
    LayoutId gameState_;
    LayoutId cardList_;
    LayoutId moveList_;
    LayoutId moveDeck_;
    LayoutId moveTurnDeck_;
    LayoutId moveFromTo_;
    LayoutId moveTurnCard_;
    // Ids of the shared empty item array and default card, unset until first needed.
    std::optional<NodeId> emptyCards_;
    std::optional<NodeId> emptyCard_;
};

}  // namespace

// A fresh encoder for each call keeps nodes and cached ids of one save out of the next.
engine::Outcome<std::vector<std::uint8_t>> encodeGameData(const GameData& data) {
    return nrbf::writeNrbf(Encoder().build(data));
}

}  // namespace persistence
