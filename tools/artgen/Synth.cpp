/*
 * Generates sounds sample by sample as float buffers, from filtered noise or sums of sines shaped
 * by a volume curve. Generators do not limit their level, so mixed results may pass 1 until
 * normalise scales them to the wanted peak and fades out the end.
 */
#include "Synth.h"

#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

std::size_t count(double seconds) { return static_cast<std::size_t>(seconds * kSampleRate); }

double envelope(double t, double attack, double decay) {
    // Rises in a straight line, then falls to about 37% after each further decay seconds. A zero
    // attack skips the division and starts at full level.
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

}  // namespace

void mixAt(Samples& mix, const Samples& part, double at, double gain) {
    const std::size_t start = count(at);
    // The mix grows with silence when the part runs past its end, and is never shortened.
    if (mix.size() < start + part.size()) mix.resize(start + part.size(), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += static_cast<float>(part[i] * gain);
}

Samples noiseBurst(double seconds, double startHz, double endHz, double attack, double decay, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> white(-1, 1);
    Samples out(count(seconds));
    double y1 = 0, y2 = 0;
    const double q = 1.2;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The pitch glides by equal ratios, as the ear hears it: from 2600 to 900 Hz the halfway
        // point is about 1530 Hz, not 1750.
        const double hz = startHz * std::pow(endHz / startHz, t / seconds);
        // Resonator band-pass (constant peak gain form).
        const double w = 2 * M_PI * hz / kSampleRate;
        // The radius stays below 1 for positive frequencies, which keeps the feedback from growing
        // without bound.
        const double r = std::exp(-w / (2 * q));
        const double x = white(rng);
        const double y = (1 - r) * x + 2 * r * std::cos(w) * y1 - r * r * y2;
        y2 = y1;
        y1 = y;
        out[i] = static_cast<float>(y * envelope(t, attack, decay));
    }
    return out;
}

Samples bell(double hz, double seconds, double decay) {
    struct Partial {
        double ratio, gain, decayScale;
    };
    // The ratios 2.76 and 5.4 are not whole numbers, which gives the metallic tone. Higher
    // partials die sooner: with decay 0.45 the last one uses 0.1125 s.
    const Partial partials[] = {{1, 1, 1}, {2.0, 0.35, 0.6}, {2.76, 0.18, 0.4}, {5.4, 0.06, 0.25}};
    Samples out(count(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double v = 0;
        for (const Partial& p : partials)
            v += p.gain * std::sin(2 * M_PI * hz * p.ratio * t) * std::exp(-t / (decay * p.decayScale));
        // A 4 ms ramp hides the click of a sudden start.
        out[i] = static_cast<float>(v * std::min(1.0, t / 0.004));
    }
    return out;
}

Samples tick(double seconds, double startHz, double endHz, double decay) {
    Samples out(count(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Phase is summed step by step because the frequency changes. Multiplying the current
        // frequency by t instead would sweep twice as far: 1300 to 900 Hz would end at 500.
        phase += 2 * M_PI * (startHz + (endHz - startHz) * t / seconds) / kSampleRate;
        out[i] = static_cast<float>(std::sin(phase) * envelope(t, 0.0015, decay));
    }
    return out;
}

Samples hum(double hz, double seconds) {
    Samples out(count(seconds));
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The pitch wavers by 2% nine times a second, so 150 Hz moves between 147 and 153.
        phase += 2 * M_PI * hz * (1 + 0.02 * std::sin(2 * M_PI * 9 * t)) / kSampleRate;
        const double v = std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase);
        // Squared below, this makes a hump that starts at zero and returns close to it, so neither
        // end clicks.
        const double shape = std::sin(M_PI * std::min(1.0, t / seconds));
        out[i] = static_cast<float>(v * shape * shape);
    }
    return out;
}

void normalise(Samples& s, double peak) {
    float loudest = 0;
    for (float v : s) loudest = std::max(loudest, std::abs(v));
    // Silent or empty input stays as it is and avoids a division by zero.
    if (loudest <= 0) return;
    const double k = peak / loudest;
    const std::size_t fade = std::min(s.size(), count(0.006));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::size_t left = s.size() - i;
        // Over the last 6 ms the level falls evenly, down to 1 / fade on the final sample. Shorter
        // sounds fade over their whole length.
        const double tail = left < fade ? static_cast<double>(left) / fade : 1.0;
        s[i] = static_cast<float>(s[i] * k * tail);
    }
}
