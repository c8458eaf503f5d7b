// Drawing helpers of the campaign screens' sample pictures: colours of the game table, panels,
// buttons with labels, gradients and a few shapes, and writing into the data folder.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gdi/gdi_types.h"
#include "resources/indexed_art.h"

namespace sample_campaign {

uint8_t Grey(int level);            // the game's grey ramp, 0 dark to 40 light
uint8_t Cube(int r, int g, int b);  // the game's colour cube

// A raised frame round a dark face, the screens' plain background.
IndexedArt Panel(int width, int height, uint8_t face);
// A sunken well in the picture.
void Well(IndexedArt& art, int x, int y, int w, int h, uint8_t face);
// A button face with its label; `look` 0 normal, 1 pressed, 2 disabled, 3 lit.
void Button(IndexedArt& art, int x, int y, int w, int h, const char* label, int look);
// Vertical bands from colour `first` to `first + steps - 1` over the rectangle.
void Gradient(IndexedArt& art, int x, int y, int w, int h, int first, int steps);
void Disc(IndexedArt& art, int cx, int cy, int radius, uint8_t index);
// A triangle pointing left or right (an aircraft's silhouette), `size` long.
void Wedge(IndexedArt& art, int x, int y, int size, bool right, uint8_t index);

// Writes into the data folder with the game colours, or with `colors`.
bool WriteData(const std::string& folder, const std::string& name, const IndexedArt& art,
               const gdi::RgbQuad* colors = nullptr);

}  // namespace sample_campaign
