// The commanders' uniform marks in the sample set's faces.
#include "tools/sampledata/face_art.h"

#include "resources/game_colors.h"
#include "resources/indexed_art.h"

// n must not be negative, as it indexes the ribbon colours through a remainder. Face 6 gets 6 % 4
// + 1 = 3 pips and the ribbons 1, 2 and 3.
void DrawUniformMarks(IndexedArt& art, int cx, int y, int unit, int n) {
  auto cube = [](int r, int g, int b) { return static_cast<uint8_t>(CubeColor(r, g, b)); };
  const uint8_t gold = cube(255, 204, 0), edge = cube(153, 102, 0);
  const int pips = n % 4 + 1;
  for (int i = 0; i < pips; ++i) {
    const int x = cx - unit - i * 2 * unit - unit;
    // One pixel larger than the gold drawn over it, which leaves a dark rim right and below.
    art.Fill(x, y, unit + 1, unit + 1, edge);
    art.Fill(x, y, unit, unit, gold);
  }
  const uint8_t ribbons[6] = {cube(204, 0, 0),  cube(0, 102, 204), kColorWhite,
                              cube(0, 153, 51), cube(255, 204, 0), cube(102, 0, 153)};
  for (int i = 0; i < 3; ++i)
    art.Fill(cx + unit + i * 2 * unit, y, 2 * unit, unit + 1,
             ribbons[(n / 4 + i * (n % 3 + 1)) % 6]);
}

// Each row narrows in proportion: half 12 and depth 6 give 12, 10, 8, 6, 4, 2.
void DrawCollar(IndexedArt& art, int cx, int y, int half, int depth) {
  const uint8_t shirt = static_cast<uint8_t>(CubeColor(255, 255, 255));
  const uint8_t tie = static_cast<uint8_t>(CubeColor(102, 0, 0));
  for (int j = 0; j < depth; ++j) {
    const int w = half - half * j / depth;
    art.Fill(cx - w, y + j, 2 * w, 1, shirt);
    // At least 1, so the tie reaches the tip.
    const int t = w / 3 > 0 ? w / 3 : 1;
    art.Fill(cx - t, y + j, 2 * t, 1, tie);
  }
}
