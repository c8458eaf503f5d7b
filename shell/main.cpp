// Program entry: hands over to the game's entry point once the backend is chosen.
#include <cstdio>

int main() {
  std::puts("tz2: the platform layer is not built yet");
  return 0;
}
