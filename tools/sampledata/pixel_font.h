// A small built-in pixel font for the labels of the sample set's buttons and pictures, so that
// the generated pictures depend on no installed font: capital letters, digits, space, a few
// marks and the small o of "No." in 5 x 7 cells, and the full-width characters of the buttons'
// Japanese words in 16 x 16 cells (CP932 text, as every literal of the program), drawn at a
// whole scale.
#pragma once

#include <cstdint>

class IndexedArt;

// The width and height a label takes at `scale` (narrow characters 6 * scale apart, 7 * scale
// high; full-width ones 16 * scale square).
int LabelWidth(const char* text, int scale);
int LabelHeight(int scale);
int LabelHeight(const char* text, int scale);
// True when the font draws every character of `text` (a blank counts as drawn).
bool FontHasGlyphs(const char* text);
// Draws `text` centred in the box (x, y, w, h) in `ink`, at the largest scale up to `max_scale`
// that fits (at least 1); a label with full-width characters keeps 4 pixels clear of the box's
// sides when it is drawn larger. Characters outside the font draw as blanks, and are told on
// the error output.
void DrawLabel(IndexedArt& art, int x, int y, int w, int h, const char* text, uint8_t ink,
               int max_scale = 2);
// True once a label held a character outside the font: the generator then fails, so that no
// picture goes out with a blank where a word should be.
bool LabelMissedAGlyph();
