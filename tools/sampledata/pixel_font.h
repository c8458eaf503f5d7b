// A small built-in pixel font for the labels of the sample set's buttons and pictures, so that
// the generated pictures depend on no installed font: capital letters, digits, space and a few
// marks, 5 x 7 cells drawn at a whole scale.
#pragma once

#include <cstdint>

class IndexedArt;

// The width and height a label takes at `scale` (characters 6 * scale apart, 7 * scale high).
int LabelWidth(const char* text, int scale);
int LabelHeight(int scale);
// Draws `text` centred in the box (x, y, w, h) in `ink`, at the largest scale up to `max_scale`
// that fits (at least 1). Characters outside the font draw as blanks.
void DrawLabel(IndexedArt& art, int x, int y, int w, int h, const char* text, uint8_t ink, int max_scale = 2);
