#include "resources/game_colors.h"

#include <array>

namespace {

gdi::RgbQuad Q(int r, int g, int b) {
  return gdi::RgbQuad{static_cast<uint8_t>(b), static_cast<uint8_t>(g), static_cast<uint8_t>(r), 0};
}

std::array<gdi::RgbQuad, 256> Build() {
  std::array<gdi::RgbQuad, 256> t{};
  // 0..9: black and the display's static colours.
  const int sys_low[10][3] = {{0, 0, 0},       {128, 0, 0},    {0, 128, 0},   {128, 128, 0},
                              {0, 0, 128},     {128, 0, 128},  {0, 128, 128}, {192, 192, 192},
                              {192, 220, 192}, {166, 202, 240}};
  for (int i = 0; i < 10; ++i) t[i] = Q(sys_low[i][0], sys_low[i][1], sys_low[i][2]);
  // 10..22: the text colours of the styled texts and the info-window texts, exactly.
  const int text[13][3] = {{0, 255, 128},  {255, 255, 255}, {1, 1, 1},       {0, 128, 0},
                           {255, 0, 0},    {164, 200, 240}, {192, 220, 192}, {0, 255, 0},
                           {0, 0, 0},      {255, 255, 0},   {10, 10, 10},    {192, 204, 245},
                           {165, 165, 255}};
  for (int i = 0; i < 13; ++i) t[10 + i] = Q(text[i][0], text[i][1], text[i][2]);
  // 23..63: greys.
  for (int i = kColorGreyFirst; i <= kColorGreyLast; ++i) {
    int v = 20 + (i - kColorGreyFirst) * 5;
    t[i] = Q(v, v, v);
  }
  // 64..71: the animated entries (lights and water); 70 and 71 are reset to their start colours
  // whenever the palette is loaded.
  const int anim[8][3] = {{200, 120, 0}, {255, 64, 64},   {64, 255, 64}, {255, 200, 0},
                          {0, 160, 255}, {255, 255, 160}, {18, 44, 110}, {58, 84, 150}};
  for (int i = 0; i < 8; ++i) t[64 + i] = Q(anim[i][0], anim[i][1], anim[i][2]);
  // 72..215: a colour cube.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 4; ++b)
        t[kColorCubeFirst + r * 24 + g * 4 + b] = Q(r * 51, g * 51, b * 85);
  // 216..245: land and sea.
  for (int i = 0; i < 10; ++i) t[216 + i] = Q(40 + i * 8, 90 + i * 12, 30 + i * 4);    // greens
  for (int i = 0; i < 10; ++i) t[226 + i] = Q(110 + i * 10, 80 + i * 8, 40 + i * 5);   // browns
  for (int i = 0; i < 10; ++i) t[236 + i] = Q(10 + i * 6, 40 + i * 12, 110 + i * 14);  // blues
  // 246..255: the display's upper static colours; 250 is the sprite key.
  const int sys_high[10][3] = {{255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},
                               {255, 0, 255},   {255, 255, 0},   {0, 0, 255},     {128, 0, 255},
                               {0, 255, 255},   {255, 255, 255}};
  for (int i = 0; i < 10; ++i) t[246 + i] = Q(sys_high[i][0], sys_high[i][1], sys_high[i][2]);
  return t;
}

}  // namespace

const gdi::RgbQuad* DesignedGameColors() {
  static const std::array<gdi::RgbQuad, 256> table = Build();
  return table.data();
}

int CubeColor(int r, int g, int b) {
  auto level = [](int v, int steps) {
    int l = (v * (steps - 1) + 127) / 255;
    return l < 0 ? 0 : (l >= steps ? steps - 1 : l);
  };
  return kColorCubeFirst + level(r, 6) * 24 + level(g, 6) * 4 + level(b, 4);
}
