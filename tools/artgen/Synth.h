// Synth.h — the building blocks of the sound effects: noise, tones, filters, envelopes.
#pragma once

#include <cstdint>
#include <vector>

using Samples = std::vector<float>;

// Adds `part` into `mix` starting at `at` seconds, growing mix as needed.
void mixAt(Samples& mix, const Samples& part, double at, double gain = 1.0);

// Band-limited noise: white noise through a two-pole band-pass whose centre slides from
// startHz to endHz, shaped by an attack/decay envelope.
Samples noiseBurst(double seconds, double startHz, double endHz, double attack, double decay, std::uint32_t seed);

// A soft bell: sine partials with their own decays (inharmonic overtones give the chime).
Samples bell(double hz, double seconds, double decay);

// A short pitched tick sliding from startHz to endHz.
Samples tick(double seconds, double startHz, double endHz, double decay);

// A low hum of a few harmonics with vibrato, rounded on both ends.
Samples hum(double hz, double seconds);

// Scales so that the loudest sample is `peak`, then fades the last few ms to silence.
void normalise(Samples& s, double peak);
