// Times whole engine frames and reports them against the 60 fps budget, for the benchmarks of play.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace bench {

constexpr double frameStep = 1.0 / 60.0;
constexpr double budgetMicros = 1e6 / 60.0;

struct FrameFigures {
    std::vector<double> micros;
    // The frames over budget, by their place in the run (counted from 0) and their cost.
    std::vector<std::pair<std::size_t, double>> overBudget;

    void add(double frameMicros) {
        if (frameMicros > budgetMicros) overBudget.emplace_back(micros.size(), frameMicros);
        micros.push_back(frameMicros);
    }

    void frame(engine::Engine& engine) {
        const auto from = std::chrono::steady_clock::now();
        engine.runFrame(frameStep);
        add(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count());
    }

    void print(const char* what) {
        if (micros.empty()) return;
        std::sort(micros.begin(), micros.end());
        double sum = 0.0;
        for (double m : micros) sum += m;
        const auto at = [&](double q) { return micros[static_cast<std::size_t>(q * (micros.size() - 1))]; };
        const auto over = std::count_if(micros.begin(), micros.end(), [](double m) { return m > budgetMicros; });
        std::printf("%-34s mean %7.0f us  median %7.0f us  p99 %7.0f us  worst %7.0f us  over budget %ld of %zu\n",
                    what, sum / micros.size(), at(0.5), at(0.99), micros.back(), static_cast<long>(over),
                    micros.size());
        for (const auto& [index, cost] : overBudget) std::printf("    over budget: frame %zu, %.0f us\n", index, cost);
    }
};

}  // namespace bench
