// A share of many trials with its 95 % confidence interval, as the solver's summaries report them.
#pragma once

namespace solver {

// The share `count` of `total` with its Wilson score interval: centre +- halfWidth.
struct Share {
    double fraction = 0;
    double centre = 0;
    double halfWidth = 0;

    double low() const { return centre - halfWidth; }
    double high() const { return centre + halfWidth; }
};

// All zero when `total` is 0.
Share shareOf(int count, int total);

}  // namespace solver
