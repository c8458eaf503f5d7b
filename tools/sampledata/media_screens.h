// The pictures of the rules' screens in the sample set: the biorhythm window's panel, the unit
// icon sheet, the troops' unit pictures and their country bands.
#pragma once

#include <cstdint>
#include <string>

class IndexedArt;

// Country colours 1 to 5: blue, red, yellow, green and black (a dark grey, black being the key).
uint8_t CountryColor(int country);
// A small machine of the category (0 aircraft .. 4 submarine) in a box of w x h at (x, y).
void Machine(IndexedArt& art, int x, int y, int w, int h, int category, uint8_t body,
             uint8_t detail);
// The battle weapon dialog's pictures.
bool GenerateBattlePictures(const std::string& folder);

bool GenerateScreenPictures(const std::string& folder);
