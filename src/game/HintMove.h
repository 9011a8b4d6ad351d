// One useful move found by the hint search: the cards that would move, where their copy glides, its kind and target.
#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Vec3.h"

class Card;
class Pile;

class HintMove {
public:
    // The kinds in the order hints are shown: the sort puts smaller values first.
    enum class HintType { A = 1, E = 2, B = 3, C = 4, F = 5, D = 6, G = 7 };

    HintMove(std::vector<Card*> pcardList, engine::Vec3 poffset, HintType ptype, Pile* pFoundPile);
    HintMove(std::vector<Card*> pcardList, HintType ptype, Pile* pFoundPile);
    HintMove(Card* card, engine::Vec3 poffset, HintType ptype, Pile* pFoundPile);
    HintMove(Card* card, HintType ptype, Pile* pFoundPile);

    // The card the hint is about (the bottom of the moving cards).
    Card* getCard() const { return cardList.empty() ? nullptr : cardList.front(); }
    engine::Vec3 getOffset() const { return offset; }
    bool isSameAs(const HintMove& move) const;

    // 1 when either side is missing, else the order of the two kinds.
    static int Compare(const HintMove* x, const HintMove* y);
    static int Compare(const HintMove& x, const HintMove& y) { return Compare(&x, &y); }

    // Stable: equal elements keep the order in which they were found. A missing list or comparison is an
    // argument error naming it.
    template <class T>
    static void InsertionSort(std::vector<T>* list, const std::function<int(const T&, const T&)>& comparison);

    // Not owned: the cards and the pile belong to the game.
    std::vector<Card*> cardList;
    engine::Vec3 offset{};
    HintType type = HintType::A;
    Pile* foundPile = nullptr;
};

template <class T>
void HintMove::InsertionSort(std::vector<T>* list, const std::function<int(const T&, const T&)>& comparison) {
    if (!list) throw std::invalid_argument("list");
    if (!comparison) throw std::invalid_argument("comparison");
    std::vector<T>& items = *list;
    for (std::size_t i = 1; i < items.size(); ++i) {
        T item = std::move(items[i]);
        std::size_t j = i;
        while (j > 0 && comparison(items[j - 1], item) > 0) {
            items[j] = std::move(items[j - 1]);
            --j;
        }
        items[j] = std::move(item);
    }
}
