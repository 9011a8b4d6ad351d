// FaceStyle.h — what makes each of the seven face folders look the way it does.
#pragma once

#include "Color.h"
#include "Suits.h"

#include <array>
#include <string>

enum class IndexLayout {
    Standard,  // rank over suit in the corner column, pips between the columns
    Jumbo      // one huge rank and suit across the top, for low vision
};

enum class CourtLook { Classic, Flat, Line, Ornate };

struct FaceStyle {
    int set = 0;
    std::string name;
    IndexLayout index = IndexLayout::Standard;
    std::array<Color, 4> suitColor;
    std::string rankFont;  // only faces of the fonts-dejavu-core package, present on every machine
    double rankCondense = 1.0;
    CourtLook court = CourtLook::Classic;
    Color paper = Color::hex(0xffffff);
    double paperTint = 0;  // share of the suit colour mixed into the paper

    Color paperOf(Suit s) const { return paper.mix(colorOf(s), paperTint); }

    const Color& colorOf(Suit s) const { return suitColor[static_cast<int>(s)]; }
};

inline constexpr int kFaceSetCount = 7;  // folder Set0 (shared number cards) to Set6

const FaceStyle& faceStyle(int set);

// Which ranks a face folder holds: Set0 the ace to ten, Sets 3 and 6 all thirteen,
// the others only their jacks, queens and kings.
int firstRankOf(int set);
int lastRankOf(int set);
