/*
 * Turns a count of trials into a fraction and its interval.
 */
#include "solver/Share.h"

#include <cmath>

namespace solver {

Share shareOf(int count, int total) {
    Share s;
    if (total <= 0) return s;
    const double n = total;
    const double z = 1.959964;
    const double p = count / n;
    s.fraction = p;
    s.centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    // For 0 of 10, centre and half-width are both about 0.139, so the interval still reaches
    // 0.278.
    s.halfWidth = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    return s;
}

}  // namespace solver
