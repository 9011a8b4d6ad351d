// Reads a benchmark's positional whole-number arguments, stopping with a message on anything else.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace bench {

// Argument `at` of the command line as a whole number of at least `minimum`, or `fallback` when it is not given.
inline int wholeArgument(int argc, char** argv, int at, int fallback, int minimum) {
    if (argc <= at) return fallback;
    char* end = nullptr;
    const long value = std::strtol(argv[at], &end, 10);
    if (*end != '\0' || value < minimum) {
        std::fprintf(stderr, "%s: \"%s\" is no whole number from %d up\n", argv[0], argv[at], minimum);
        std::exit(2);
    }
    return static_cast<int>(value);
}

}  // namespace bench
