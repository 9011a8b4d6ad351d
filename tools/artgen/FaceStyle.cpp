/*
 * Keeps the fixed table of face sets and tells which ranks each set contains. Callers get
 * references into that one table, while the rank functions work from the set number alone. Both
 * must agree with the table when a set is added.
 */
#include "FaceStyle.h"

#include <stdexcept>
#include <string>

namespace {

constexpr Color kRed = Color::hex(0xc8102e);
constexpr Color kBlack = Color::hex(0x161616);
constexpr Color kBlue = Color::hex(0x1b5fc1);
constexpr Color kGreen = Color::hex(0x15803d);
constexpr const char* kFont = "DejaVu Sans Bold";

// The table is a local static, built on the first call and kept until the program ends, so
// references to its entries stay valid. An entry's position must equal its .set value, because
// lookup goes by position.
const std::array<FaceStyle, kFaceSetCount>& styles() {
    // Sets 0, 1, 2, 4 and 5 share one index lettering: their number and court cards are
    // dealt together. The sans bold is condensed by scaling so that "10" stays compact.
    static const std::array<FaceStyle, kFaceSetCount> all = {{
        {.set = 0,
         .name = "Classic numbers",
         .suitColor = {kRed, kRed, kBlack, kBlack},
         .rankFont = kFont,
         .rankCondense = 0.84,
         .court = CourtLook::Classic},
        {.set = 1,
         .name = "Classic courts",
         .suitColor = {kRed, kRed, kBlack, kBlack},
         .rankFont = kFont,
         .rankCondense = 0.84,
         .court = CourtLook::Classic},
        {.set = 2,
         .name = "Modern flat courts",
         .suitColor = {kRed, kRed, kBlack, kBlack},
         .rankFont = kFont,
         .rankCondense = 0.84,
         .court = CourtLook::Flat},
        // The four-colour deck also tints its paper faintly by suit: one more cue besides hue.
        {.set = 3,
         .name = "Four colours",
         .suitColor = {kBlue, kRed, kBlack, kGreen},
         .rankFont = kFont,
         .court = CourtLook::Classic,
         .paperTint = 0.045},
        {.set = 4,
         .name = "Minimal courts",
         .suitColor = {kRed, kRed, kBlack, kBlack},
         .rankFont = kFont,
         .rankCondense = 0.84,
         .court = CourtLook::Line},
        {.set = 5,
         .name = "Ornate courts",
         .suitColor = {kRed, kRed, kBlack, kBlack},
         .rankFont = kFont,
         .rankCondense = 0.84,
         .court = CourtLook::Ornate},
        {.set = 6,
         .name = "Large print",
         .index = IndexLayout::Jumbo,
         .suitColor = {Color::hex(0xd0021b), Color::hex(0xd0021b), kBlack, kBlack},
         .rankFont = kFont,
         .court = CourtLook::Flat},
    }};
    return all;
}

}  // namespace

const FaceStyle& faceStyle(int set) {
    // Checks before indexing, since operator[] on the array does no range check of its own.
    if (set < 0 || set >= kFaceSetCount) throw std::out_of_range("no face set " + std::to_string(set));
    return styles()[set];
}

// Sets 0, 3 and 6 have number cards and start at 1; the others hold courts only and start at 11.
// The number is not checked: an unknown set also gives 11.
int firstRankOf(int set) { return (set == 0 || set == 3 || set == 6) ? 1 : 11; }

// Only set 0 stops at 10. Together with firstRankOf this gives 1 to 10 for set 0, 1 to 13 for sets
// 3 and 6, and 11 to 13 for the court sets.
int lastRankOf(int set) { return set == 0 ? 10 : 13; }
