// The game's window is not built yet; this program says so rather than pretending.
#include <cstdio>

int main() {
    std::puts("Жомбус: окна игры ещё нет (the table window is not built yet).");
    return 0;
}
