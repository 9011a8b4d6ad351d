/*
 * Builds each effect from a few synth calls and lists them with their file names. Layers are mixed
 * first and normalised last, so the final peak does not depend on how many sounds overlap.
 */
#include "Sounds.h"

#include "Synth.h"

namespace {

// Peaks stay around -10 dBFS: the effects sit under the player's own music.
constexpr double kPeak = 0.32;

Samples cardSlide() {
    Samples s = noiseBurst(0.16, 2600, 900, 0.012, 0.045, 1);
    normalise(s, kPeak);
    return s;
}

Samples cardTurn() {
    Samples s = noiseBurst(0.07, 3800, 2200, 0.002, 0.014, 2);
    mixAt(s, tick(0.05, 220, 140, 0.012), 0, 0.5);
    normalise(s, kPeak);
    return s;
}

Samples clickIn() {
    Samples s = tick(0.05, 1300, 900, 0.010);
    normalise(s, kPeak * 0.8);
    return s;
}

Samples clickOut() {
    Samples s = tick(0.05, 900, 620, 0.010);
    normalise(s, kPeak * 0.8);
    return s;
}

Samples deal() {
    Samples s;
    // Bursts start 0.075 s apart but last 0.11 s, so they overlap. The seventh starts at 0.45 s,
    // from 2080 Hz and at gain 0.64; separate seeds keep the bursts from sounding identical.
    for (int i = 0; i < 7; ++i)
        mixAt(s, noiseBurst(0.11, 2800 - i * 120, 1000, 0.006, 0.03, 10 + i), i * 0.075, 1.0 - i * 0.06);
    normalise(s, kPeak);
    return s;
}

Samples win() {
    // C major arpeggio rising to the octave, each note a soft bell.
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    Samples s;
    // Later notes are shorter, so all fade out nearly together: the first ends at 1.4 s and the
    // last at 0.39 + 0.95 = 1.34 s.
    for (int i = 0; i < 4; ++i) mixAt(s, bell(notes[i], 1.4 - i * 0.15, 0.45), i * 0.13, i == 3 ? 1.0 : 0.8);
    normalise(s, kPeak);
    return s;
}

Samples bonus() {
    Samples s = bell(1318.5, 0.45, 0.14);
    mixAt(s, bell(1975.5, 0.38, 0.12), 0.07, 0.7);
    normalise(s, kPeak * 0.85);
    return s;
}

Samples wrongMove() {
    Samples s = hum(150, 0.22);
    normalise(s, kPeak * 0.75);
    return s;
}

}  // namespace

const std::vector<SoundEffect>& soundEffects() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<SoundEffect> all = {
        {"cardSlide.wav", cardSlide}, {"cardTurn.wav", cardTurn},   {"clickIn.wav", clickIn},
        {"clickOut.wav", clickOut},   {"deal.wav", deal},           {"win.wav", win},
        {"bonus.wav", bonus},         {"wrongMove.wav", wrongMove},
    };
    return all;
}
