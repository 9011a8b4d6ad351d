// The saved game's classes as the file names and orders them, each member tied to its field of GameData.
#pragma once

#include <array>
#include <optional>
#include <type_traits>
#include <string>
#include <variant>
#include <vector>

#include "persistence/GameData.h"
#include "persistence/NrbfTypes.h"

namespace persistence::schema {

inline constexpr const char* kLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* kLibraryName = "Assembly-CSharp";  // the part before the version
inline constexpr const char* kGameData = "GameData";
inline constexpr const char* kCard = "SerializableCard";
inline constexpr const char* kVector3 = "Vector3Serializer";
inline constexpr const char* kGameState = "GameState";
inline constexpr const char* kEnumValue = "value__";
inline constexpr const char* kMove = "Move";
inline constexpr const char* kItems = "_items";
inline constexpr const char* kSize = "_size";
inline constexpr const char* kVersion = "_version";

// "System.Collections.Generic.List`1[[<element>, <library>]]".
std::string listClass(const std::string& element);
// True for a list class of that element class, whatever version its library names.
bool isListClass(const std::string& className, const std::string& element);
// True when the library is the game's own, whatever its version.
bool isGameLibrary(const std::string& library);

nrbf::MemberType cardListType();
nrbf::MemberType cardListArrayType();
nrbf::MemberType moveListType();
nrbf::MemberType gameClassType(const char* name);

template <typename... T>
struct Overloaded : T... {
    using T::operator()...;
};
template <typename... T>
Overloaded(T...) -> Overloaded<T...>;

using GameDataField =
    std::variant<bool GameData::*, std::int32_t GameData::*, float GameData::*, std::string GameData::*,
                 SavedGameState GameData::*, CardList GameData::*, std::array<CardList, 7> GameData::*,
                 std::array<CardList, 4> GameData::*, SavedList<SavedMove> GameData::*>;
using CardField = std::variant<bool SerializableCard::*, std::int32_t SerializableCard::*, float SerializableCard::*,
                               std::optional<Vector3Serializer> SerializableCard::*>;
template <typename M>
using MoveField = std::variant<bool M::*, std::int32_t M::*, std::string M::*>;

template <typename Field>
struct Member {
    const char* name;
    Field field;
};

extern const std::array<Member<GameDataField>, 51> kGameDataMembers;
extern const std::array<Member<CardField>, 9> kCardMembers;
extern const std::array<Member<float Vector3Serializer::*>, 3> kVector3Members;

// The members of an undo record: its own first, then those of its base.
template <typename M>
struct MoveClass {
    const char* name;
    std::vector<Member<MoveField<M>>> members;
};

const MoveClass<SavedMoveDeck>& moveDeckClass();
const MoveClass<SavedMoveTurnDeck>& moveTurnDeckClass();
const MoveClass<SavedMoveFromTo>& moveFromToClass();
const MoveClass<SavedMoveTurnCard>& moveTurnCardClass();

template <typename Pointer>
struct FieldValue;
template <typename Class, typename T>
struct FieldValue<T Class::*> {
    using type = T;
};

// The stream type of a field holding a T.
template <typename T>
nrbf::MemberType typeOfValue() {
    using nrbf::MemberType;
    using nrbf::PrimitiveType;
    if constexpr (std::is_same_v<T, bool>) {
        return MemberType::ofPrimitive(PrimitiveType::Boolean);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return MemberType::ofPrimitive(PrimitiveType::Int32);
    } else if constexpr (std::is_same_v<T, float>) {
        return MemberType::ofPrimitive(PrimitiveType::Single);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return MemberType::ofString();
    } else if constexpr (std::is_same_v<T, SavedGameState>) {
        return gameClassType(kGameState);
    } else if constexpr (std::is_same_v<T, std::optional<Vector3Serializer>>) {
        return gameClassType(kVector3);
    } else if constexpr (std::is_same_v<T, CardList>) {
        return cardListType();
    } else if constexpr (std::is_same_v<T, SavedList<SavedMove>>) {
        return moveListType();
    } else {
        static_assert(std::is_same_v<T, std::array<CardList, 7>> || std::is_same_v<T, std::array<CardList, 4>>);
        return cardListArrayType();
    }
}

template <typename Field>
nrbf::MemberType typeOf(const Field& field) {
    if constexpr (std::is_member_object_pointer_v<Field>) {
        return typeOfValue<typename FieldValue<Field>::type>();
    } else {
        return std::visit([](auto pointer) { return typeOfValue<typename FieldValue<decltype(pointer)>::type>(); },
                          field);
    }
}

// The layout of a class with these members, as the file describes it.
template <typename Members>
nrbf::ClassLayout layoutOf(const char* name, const Members& members) {
    nrbf::ClassLayout layout;
    layout.name = name;
    layout.library = kLibrary;
    for (const auto& member : members) {
        layout.memberNames.emplace_back(member.name);
        layout.memberTypes.push_back(typeOf(member.field));
    }
    return layout;
}

// Member types of the game's classes, for files that list a class without them.
std::optional<std::vector<nrbf::MemberType>> knownMemberTypes(const nrbf::ClassLayout& layout);

}  // namespace persistence::schema
