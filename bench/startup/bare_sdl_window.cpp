// The reference of the start-up measurement (bench/startup.sh): the least a program does to put
// one picture of the desktop's size in a real window, done the way the game's window does it
// (SDL's software renderer into the window's own framebuffer, one streaming texture of the
// desktop updated, copied and presented). It presents one black desktop and ends.
//   bare_sdl_window [WIDTHxHEIGHT]     (1024x768 unless given)
#include <SDL.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  int w = 1024, h = 768;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &w, &h) != 2) return 2;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                        h, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                                      SDL_TEXTUREACCESS_STREAMING, w, h)
                                  : nullptr;
  if (texture == nullptr) {
    std::fprintf(stderr, "bare_sdl_window: %s\n", SDL_GetError());
    return 1;
  }
  std::vector<unsigned char> desktop(static_cast<size_t>(w) * h * 4);
  SDL_UpdateTexture(texture, nullptr, desktop.data(), w * 4);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
