// The pictures of the operation screens in the sample set: the selection's background, campaign
// map and opening frames, the briefing's intro frames, the appointment's name plates and the map
// icons of its troop grid, and per stage the region, headquarters and area pictures of the Map
// folder. One table per sheet with the cells the screens read.
#pragma once

#include <string>

#include "tools/sampledata/pictures_boxes.h"

namespace sample_operations {

using sample_boxes::PictureSheet;
using sample_boxes::SheetCell;

// The campaign map and its opening frames (op1_w0 to op1_w4), the briefing's intro frames.
inline constexpr int kMapWidth = 608, kMapHeight = 300;
inline constexpr int kIntroWidth = 368, kIntroHeight = 191;

// "Name_bt1.bmp": the appointment's 220 x 24 plates of a user corps, an appointed corps and a
// corps that is not the player's.
inline constexpr SheetCell kNamePlateCells[] = {
    {"user", 0, 72, 220, 24, "appointment"}, {"appointed", 0, 96, 220, 24, "appointment"},
    {"other", 0, 120, 220, 24, "appointment"}};
// "unit40.bmp": 20 map icons of 38 x 38 on a 40-pixel grid, five to a row (icon m at
// (40 x (m mod 5), 40 x (m div 5))), key 0 round them.
inline constexpr int kMapIconCount = 20;
inline constexpr SheetCell kUnit40Cells[] = {{"icons", 0, 0, 200, 160, "appointment"}};

inline constexpr PictureSheet kSheets[] = {{"Name_bt1.bmp", 220, 144, kNamePlateCells},
                                           {"unit40.bmp", 200, 160, kUnit40Cells}};

}  // namespace sample_operations

// Writes the pictures under `folder` (the program folder); false after printing why.
bool GenerateOperationPictures(const std::string& folder);
