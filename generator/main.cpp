// Tabulon: not built yet; it says so and ends with a failure status.
#include <cstdio>

int main() {
    std::fputs("Tabulon is not built yet.\n", stderr);
    return 1;
}
