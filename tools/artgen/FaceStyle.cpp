#include "FaceStyle.h"

#include <stdexcept>
#include <string>

namespace {

constexpr Color kRed = Color::hex(0xc8102e);
constexpr Color kBlack = Color::hex(0x161616);
constexpr Color kBlue = Color::hex(0x1b5fc1);
constexpr Color kGreen = Color::hex(0x15803d);

const std::array<FaceStyle, kFaceSetCount>& styles() {
    static const std::array<FaceStyle, kFaceSetCount> all = {{
        {0, "Classic numbers", IndexLayout::Standard, {kRed, kRed, kBlack, kBlack}, "DejaVu Sans Bold Condensed",
         CourtLook::Classic, Color::hex(0xffffff)},
        {1, "Classic courts", IndexLayout::Standard, {kRed, kRed, kBlack, kBlack}, "DejaVu Sans Bold Condensed",
         CourtLook::Classic, Color::hex(0xffffff)},
        {2, "Modern flat courts", IndexLayout::Standard, {kRed, kRed, kBlack, kBlack}, "DejaVu Sans Bold Condensed",
         CourtLook::Flat, Color::hex(0xffffff)},
        // The four-colour deck also tints its paper faintly by suit: one more cue besides hue.
        {3, "Four colours", IndexLayout::Standard, {kBlue, kRed, kBlack, kGreen}, "DejaVu Sans Bold",
         CourtLook::Classic, Color::hex(0xffffff), 0.045},
        {4, "Minimal courts", IndexLayout::Standard, {kRed, kRed, kBlack, kBlack}, "DejaVu Sans Bold Condensed",
         CourtLook::Line, Color::hex(0xffffff)},
        {5, "Ornate courts", IndexLayout::Standard, {kRed, kRed, kBlack, kBlack}, "DejaVu Sans Bold Condensed",
         CourtLook::Ornate, Color::hex(0xffffff)},
        {6, "Large print", IndexLayout::Jumbo, {Color::hex(0xd0021b), Color::hex(0xd0021b), kBlack, kBlack},
         "DejaVu Sans Bold", CourtLook::Flat, Color::hex(0xffffff)},
    }};
    return all;
}

}  // namespace

const FaceStyle& faceStyle(int set) {
    if (set < 0 || set >= kFaceSetCount) throw std::out_of_range("no face set " + std::to_string(set));
    return styles()[set];
}

int firstRankOf(int set) { return (set == 0 || set == 3 || set == 6) ? 1 : 11; }

int lastRankOf(int set) { return set == 0 ? 10 : 13; }
