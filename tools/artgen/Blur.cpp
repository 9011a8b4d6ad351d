/*
 * Blurs a canvas in place by averaging along rows and then columns, which together equal a square
 * box average. A running sum makes the cost per pixel independent of the radius.
 */
#include "Blur.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// One running-sum pass along a line of `count` pixels spaced `step` apart.
void blurLine(std::uint32_t* line, int count, int step, int radius, std::vector<std::array<int, 4>>& tmp) {
    // Averages are collected here first, because the sum still has to subtract original pixels
    // behind the current one.
    tmp.assign(count, {});
    std::array<long, 4> sum{};
    auto channel = [](std::uint32_t p, int c) { return static_cast<int>((p >> (c * 8)) & 0xff); };
    // Positions beyond the ends repeat the border pixel, so edges do not fade.
    auto at = [&](int i) { return line[std::clamp(i, 0, count - 1) * step]; };
    for (int i = -radius; i <= radius; ++i)
        for (int c = 0; c < 4; ++c) sum[c] += channel(at(i), c);
    const int width = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < 4; ++c) tmp[i][c] = static_cast<int>(sum[c] / width);
        // Slides the window one pixel: with radius 2, going from 0 to 1 adds pixel 3 and drops
        // pixel -2, read as 0.
        for (int c = 0; c < 4; ++c) sum[c] += channel(at(i + radius + 1), c) - channel(at(i - radius), c);
    }
    for (int i = 0; i < count; ++i) {
        std::uint32_t p = 0;
        for (int c = 0; c < 4; ++c) p |= static_cast<std::uint32_t>(tmp[i][c]) << (c * 8);
        line[i * step] = p;
    }
}

}  // namespace

void blur(Canvas& canvas, int radius, int passes) {
    std::uint32_t* px = canvas.beginPixelAccess();
    const int stride = canvas.strideInPixels();
    std::vector<std::array<int, 4>> tmp;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < canvas.height(); ++y) blurLine(px + y * stride, canvas.width(), 1, radius, tmp);
        for (int x = 0; x < canvas.width(); ++x) blurLine(px + x, canvas.height(), stride, radius, tmp);
    }
    canvas.endPixelAccess();
}
