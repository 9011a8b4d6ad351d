// Entry point of the solitaire executable.
#include <cstdio>

int main() {
    std::puts("solitaire: the game loop is being assembled");
    return 1;
}
