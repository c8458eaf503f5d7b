// The pictures of the headquarters' strengthening section and section menu in the sample set:
// the section menu's screen and talk band, the tab screen of production and roster, and the
// strengthening pieces of the shared sheets (their cells are in
// pictures_boxes.h and pictures_tiles.h).
#pragma once

#include <string>

class IndexedArt;

namespace sample_strengthen {

// The section menu's buttons lie at x 364 (200 x 48) at these y; its portrait at (52, 12).
inline constexpr int kSectionButtonX = 364;
inline constexpr int kSectionButtonY[3] = {32, 84, 252};

}  // namespace sample_strengthen

// The strengthening pieces of "op2_bt4.bmp" (its other cells are drawn by the boxes).
void AddStrengthenOverlays(IndexedArt& op2_bt4);
// Writes "op2_bt5.bmp", "Op2_1.bmp", "Op2_2.bmp" and "Op2_win.bmp" under `folder` (the program
// folder); false after printing why.
bool GenerateStrengthenPictures(const std::string& folder);
