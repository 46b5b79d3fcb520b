// brewhollow: the game's program.
#include <cstdio>

int main() {
  std::puts("brewhollow");
  return 0;
}
