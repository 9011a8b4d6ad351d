/*
 * Holds the tables that tie the names in a saved game to the fields of the in-memory records,
 * along with the class names and types that go with them. The encoder walks the tables by index,
 * so their order is the order of the written slots. Going the other way, knownMemberTypes looks a
 * layout's members up by name, so there the order is free. Renaming an entry therefore changes
 * both what is written and which layouts are recognized.
 */
#include "persistence/GameDataSchema.h"

namespace persistence::schema {

using nrbf::MemberType;

// The element's library is part of the name itself: for an element "A" the result is
// "System.Collections.Generic.List`1[[A, " followed by kLibrary and "]]".
std::string listClass(const std::string& element) {
    return "System.Collections.Generic.List`1[[" + element + ", " + kLibrary + "]]";
}

// Matches on the library's name without the details after it, so lists written against another
// version of the library are still recognized. An equality test against listClass would refuse
// them.
bool isListClass(const std::string& className, const std::string& element) {
    std::string prefix = "System.Collections.Generic.List`1[[" + element + ", " + kLibraryName;
    // The length test comes first and keeps the later reads in range. The character after the
    // prefix is tested so that a library whose name merely begins with kLibraryName does not
    // match.
    return className.size() > prefix.size() + 2 && className.compare(0, prefix.size(), prefix) == 0 &&
           (className[prefix.size()] == ',' || className[prefix.size()] == ']') &&
           className.compare(className.size() - 2, 2, "]]") == 0;
}

// Accepts the bare name or the name followed by a comma and further details. A longer name with
// the same beginning fails on the character after it, and a shorter string, even an empty one,
// fails the comparison.
bool isGameLibrary(const std::string& library) {
    std::string name(kLibraryName);
    return library.compare(0, name.size(), name) == 0 && (library.size() == name.size() || library[name.size()] == ',');
}

// Given as a system class without a library argument, because the list type itself is not the
// game's; the game's library appears inside the name.
MemberType cardListType() { return MemberType::ofSystemClass(listClass(kCard)); }

MemberType cardListArrayType() { return MemberType::ofSystemClass(listClass(kCard) + "[]"); }

MemberType moveListType() { return MemberType::ofSystemClass(listClass(kMove)); }

MemberType gameClassType(const char* name) { return MemberType::ofClass(name, kLibrary); }

// The position of an entry is its slot in the root record. The array size has to follow the number
// of entries: too many do not compile, but too few leave value-initialized entries at the end that
// the loops would still visit.
const std::array<Member<GameDataField>, 51> kGameDataMembers{{
    {"deckPile", &GameData::deckPile},
    {"wastePile", &GameData::wastePile},
    {"tablePile", &GameData::tablePile},
    {"suitPile", &GameData::suitPile},
    {"moveList", &GameData::moveList},
    {"isGameWon", &GameData::isGameWon},
    {"gameCode", &GameData::gameCode},
    {"score", &GameData::score},
    {"move", &GameData::move},
    {"actualTime", &GameData::actualTime},
    {"scoreTime", &GameData::scoreTime},
    {"timer", &GameData::timer},
    {"undo", &GameData::undo},
    {"undoMoveCount", &GameData::undoMoveCount},
    {"vegasScore", &GameData::vegasScore},
    {"vegasScoreCumulative", &GameData::vegasScoreCumulative},
    {"previousVegasScoreCumulative", &GameData::previousVegasScoreCumulative},
    {"vegasScoring", &GameData::vegasScoring},
    {"vegasScoringNext", &GameData::vegasScoringNext},
    {"vegasCumulative", &GameData::vegasCumulative},
    {"vegasCumulativeNext", &GameData::vegasCumulativeNext},
    {"vegasWaste", &GameData::vegasWaste},
    {"nbHiddenCards", &GameData::nbHiddenCards},
    {"cardHideYSpacePortrait", &GameData::cardHideYSpacePortrait},
    {"cardHideYSpaceLandScape", &GameData::cardHideYSpaceLandScape},
    {"firstMove", &GameData::firstMove},
    {"needFirstInit", &GameData::needFirstInit},
    {"gameState", &GameData::gameState},
    {"nbVisibleCardOnWaste", &GameData::nbVisibleCardOnWaste},
    {"cardsToDraw", &GameData::cardsToDraw},
    {"cardsToDrawNext", &GameData::cardsToDrawNext},
    {"isRightHand", &GameData::isRightHand},
    {"soundOn", &GameData::soundOn},
    {"gamesWon1", &GameData::gamesWon1},
    {"gamesPlayed1", &GameData::gamesPlayed1},
    {"bestScore1", &GameData::bestScore1},
    {"bestVegasScore1", &GameData::bestVegasScore1},
    {"bestMoves1", &GameData::bestMoves1},
    {"bestTime1", &GameData::bestTime1},
    {"gamesWon3", &GameData::gamesWon3},
    {"gamesPlayed3", &GameData::gamesPlayed3},
    {"bestScore3", &GameData::bestScore3},
    {"bestVegasScore3", &GameData::bestVegasScore3},
    {"bestMoves3", &GameData::bestMoves3},
    {"bestTime3", &GameData::bestTime3},
    {"currentVersion", &GameData::currentVersion},
    {"possibleNoMoreMove", &GameData::possibleNoMoreMove},
    {"noMoreMove", &GameData::noMoreMove},
    {"backSet", &GameData::backSet},
    {"cardSet", &GameData::cardSet},
    {"backgroundSet", &GameData::backgroundSet},
}};

// The two positions are the entries whose field may be absent; the encoder writes null for those.
// The others are plain numbers and switches.
const std::array<Member<CardField>, 9> kCardMembers{{
    {"frontVisible", &SerializableCard::frontVisible},
    {"destinationPosition", &SerializableCard::destinationPosition},
    {"previousPosition", &SerializableCard::previousPosition},
    {"yDiff", &SerializableCard::yDiff},
    {"xDiff", &SerializableCard::xDiff},
    {"cardSet", &SerializableCard::cardSet},
    {"backSet", &SerializableCard::backSet},
    {"suit", &SerializableCard::suit},
    {"rang", &SerializableCard::rang},
}};

// The field type is a plain pointer to a float member, not a variant, so users read it directly
// without a visit.
const std::array<Member<float Vector3Serializer::*>, 3> kVector3Members{{
    {"x", &Vector3Serializer::x},
    {"y", &Vector3Serializer::y},
    {"z", &Vector3Serializer::z},
}};

namespace {

// &M::score has the type of the class that declares the member, which for an inherited one is not
// M. The casts turn it into a pointer to a member of M, the form MoveField<M> holds.
template <typename M>
void addBaseMembers(std::vector<Member<MoveField<M>>>& members) {
    members.push_back({"score", static_cast<std::int32_t M::*>(&M::score)});
    members.push_back({"vegasScore", static_cast<std::int32_t M::*>(&M::vegasScore)});
    members.push_back({"possibleNoMoreMove", static_cast<bool M::*>(&M::possibleNoMoreMove)});
    members.push_back({"noMoreMove", static_cast<bool M::*>(&M::noMoreMove)});
}

// The class's own members come first and the four common ones after them, so MoveDeck has the
// order nbCards, nbVisibleCards, score, vegasScore, possibleNoMoreMove, noMoreMove. The list is
// taken by value, as it is extended here and then moved into the result.
template <typename M>
MoveClass<M> makeMoveClass(const char* name, std::vector<Member<MoveField<M>>> own) {
    addBaseMembers(own);
    return MoveClass<M>{name, std::move(own)};
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// same goes for the three functions below.
const MoveClass<SavedMoveDeck>& moveDeckClass() {
    static const MoveClass<SavedMoveDeck> cls = makeMoveClass<SavedMoveDeck>(
        "MoveDeck", {{"nbCards", &SavedMoveDeck::nbCards}, {"nbVisibleCards", &SavedMoveDeck::nbVisibleCards}});
    return cls;
}

// Its member names equal those of MoveDeck, so the class name is what tells the two records apart
// in a file.
const MoveClass<SavedMoveTurnDeck>& moveTurnDeckClass() {
    static const MoveClass<SavedMoveTurnDeck> cls = makeMoveClass<SavedMoveTurnDeck>(
        "MoveTurnDeck",
        {{"nbCards", &SavedMoveTurnDeck::nbCards}, {"nbVisibleCards", &SavedMoveTurnDeck::nbVisibleCards}});
    return cls;
}

// With 5 members of its own and the 4 common ones, this record has 9 slots, the common ones at 5
// to 8.
const MoveClass<SavedMoveFromTo>& moveFromToClass() {
    static const MoveClass<SavedMoveFromTo> cls = makeMoveClass<SavedMoveFromTo>(
        "MoveFromTo", {{"fromName", &SavedMoveFromTo::fromName},
                       {"toName", &SavedMoveFromTo::toName},
                       {"nbCards", &SavedMoveFromTo::nbCards},
                       {"nbVisibleCards", &SavedMoveFromTo::nbVisibleCards},
                       {"needUnflip", &SavedMoveFromTo::needUnflip}});
    return cls;
}

const MoveClass<SavedMoveTurnCard>& moveTurnCardClass() {
    static const MoveClass<SavedMoveTurnCard> cls = makeMoveClass<SavedMoveTurnCard>(
        "MoveTurnCard", {{"cardName", &SavedMoveTurnCard::cardName}});
    return cls;
}

namespace {

// The type of each member name any version of the game's classes used.
std::optional<MemberType> typeOfMember(const std::string& className, const std::string& member) {
    // A generic lambda, because the tables differ in both element type and container. A name that
    // is not in the table gives nullopt, not an error.
    auto find = [&member](const auto& members) -> std::optional<MemberType> {
        for (const auto& m : members) {
            if (member == m.name) {
                return typeOf(m.field);
            }
        }
        return std::nullopt;
    };
    if (className == kGameData) return find(kGameDataMembers);
    if (className == kCard) return find(kCardMembers);
    if (className == kVector3) return find(kVector3Members);
    if (className == moveDeckClass().name) return find(moveDeckClass().members);
    if (className == moveTurnDeckClass().name) return find(moveTurnDeckClass().members);
    if (className == moveFromToClass().name) return find(moveFromToClass().members);
    if (className == moveTurnCardClass().name) return find(moveTurnCardClass().members);
    if (className == kGameState && member == kEnumValue) return MemberType::ofPrimitive(nrbf::PrimitiveType::Int32);
    // List classes cannot be compared for equality like the ones above, since their names carry
    // library details that may differ between files.
    bool cardList = isListClass(className, kCard);
    if (cardList || isListClass(className, kMove)) {
        if (member == kItems) return MemberType::ofClass(cardList ? "SerializableCard[]" : "Move[]", kLibrary);
        if (member == kSize || member == kVersion) return MemberType::ofPrimitive(nrbf::PrimitiveType::Int32);
    }
    return std::nullopt;
}

}  // namespace

// The result follows the layout's own member order, so types[i] belongs to memberNames[i]. One
// unrecognized member makes the whole answer nullopt, as a partial list would no longer line up
// with the names. A layout without members gives an empty list, whatever its class name, because
// the class is looked up just once per member.
std::optional<std::vector<MemberType>> knownMemberTypes(const nrbf::ClassLayout& layout) {
    std::vector<MemberType> types;
    for (const std::string& member : layout.memberNames) {
        std::optional<MemberType> type = typeOfMember(layout.name, member);
        if (!type) {
            return std::nullopt;
        }
        types.push_back(std::move(*type));
    }
    return types;
}

}  // namespace persistence::schema
